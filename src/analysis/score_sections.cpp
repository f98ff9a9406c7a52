/*
 * Lays out the tables that have a row for each statement, and the correlations between the
 * factors. A section makes its heading and hands the ReportWriter a function that builds one row
 * from its index; the writer places the page breaks and repeats the heading. Factors and
 * statements are indexed from 0 and printed from 1.
 */
#include "analysis/score_sections.h"

#include <algorithm>
#include <numeric>

#include "common/text.h"

namespace tavelind {
namespace {

/// Lines that a table of all statements wants beside its rows.
constexpr int heading_allowance = 6;

/// Scores, each with a whole number beside it.
void write_score_tables(ReportWriter& report, const Analysis& run, const std::string& title,
                        const Matrix<float>& scores, const Matrix<int>& beside) {
    constexpr int factors_per_table = 5;
    for (int first = 0; first < run.nfac; first += factors_per_table) {
        // The last table takes what is left: 12 factors give tables of 5, 5 and 2.
        const int count = std::min(factors_per_table, run.nfac - first);
        const std::vector<std::string> heading{
            "",
            "",
            title,
            blanks(78) + "Factors",
            text_field("No.  Statement", 61) + "No." + numbered_columns(first + 1, count, 11),
            " "};
        // The reserve asks for room for the whole table, so it is split only when it is too long
        // for the page. The repeated heading counts 8 lines instead of 6: with 52 lines to a page
        // and 3 for the page heading, a further page takes 41 rows, a first one 43.
        const TableLayout layout{run.nstat + heading_allowance, {heading, 6}, PageBreak::after_row, {heading, 8}};
        // The function captures by reference, which holds because the table is finished before
        // this scope ends.
        report.table(layout, run.nstat, [&](int j) {
            std::string row = integer_field(j + 1, 3) + "  " + text_field(run.name[j], 54) + integer_field(j + 1, 5);
            row += "   ";
            for (int k = first; k < first + count; ++k) {
                // The 7 and 4 columns together make the 11 that the column headings use for a
                // factor, so these widths have to change together.
                row += fixed_field(scores(k, j), 7, 2) + integer_field(beside(k, j), 4);
            }
            return row;
        });
    }
}

/// The heading that is printed above a descending array.
Block prin2(const DescendingArray& array) {
    const std::string columns = " No.  Statement" + blanks(50) + "  No.     ";
    if (!array.other) {
        const std::string title = "Factor Scores -- For Factor" + integer_field(array.factor + 1, 5);
        // These seven lines count as six, like the six lines of the heading for a pair, so both
        // kinds of array break after the same number of rows.
        return {{"", "", "", title, "", columns + "Z-SCORES", " "}, 6};
    }
    const std::string first = integer_field(array.factor + 1, 4);
    const std::string second = integer_field(*array.other + 1, 4);
    return {{"", "", "Descending Array of Differences Between Factors" + first + " and" + second, "",
             columns + "Type" + first + "  Type" + second + "  Difference", " "},
            6};
}

void write_array_table(ReportWriter& report, const Analysis& run, const std::string& title,
                       const std::vector<int>& order) {
    const Block continued{{"", blanks(77) + "Factor Arrays", "",
                           text_field("No.  Statement", 66) + "No.  " + numbered_columns(1, run.nfac, 7), " "},
                          6};
    // Only the lines are extended by the empty one and the title; the count stays at 6, so first
    // and further pages take the same number of rows.
    Block heading = continued;
    heading.lines.insert(heading.lines.begin(), {"", title});
    report.table({run.nstat + heading_allowance, heading, PageBreak::after_overrun, continued}, run.nstat, [&](int i) {
        // i is the place in the list and j the statement that stands there; the printed number is
        // that of the statement, whatever the order.
        const int j = order[i];
        std::string row = integer_field(j + 1, 3) + "  " + run.name[j] + integer_field(j + 1, 4) + "  ";
        for (int k = 0; k < run.nfac; ++k) row += integer_field(run.irank(k, j), 7);
        return row;
    });
}

}  // namespace

void qmat2(ReportWriter& report, const Analysis& run, const Matrix<int>& ranks) {
    write_score_tables(report, run, "Factor Scores with Corresponding Ranks", run.wtxitm, ranks);
}

void qmat3(ReportWriter& report, const Analysis& run, const Matrix<int>& t_scores) {
    // The escape puts a single byte into the title, which is not valid UTF-8 there.
    write_score_tables(report, run, "Exact Factor Scores (\xE1 la SPSS) in Z-Score and T-Score units", run.xfs,
                       t_scores);
}

void write_score_correlations(ReportWriter& report, const Matrix<float>& xcorr) {
    const int nfac = xcorr.rows();
    // Six lines of heading and two for each factor, an empty one and its row: four factors count
    // 14. Here the count equals the lines written.
    Block table{{"", "", "", "     Correlations Between Factor Scores", "", blanks(8) + numbered_columns(1, nfac, 8)},
                2 * nfac + 6};
    for (int f = 0; f < nfac; ++f) {
        table.lines.insert(table.lines.end(), {"", integer_field(f + 1, 5) + "   " + fixed_fields(xcorr.row(f), 8, 4)});
    }
    // The table goes out as one block, which cannot be broken later, so the room is secured first.
    report.reserve(table.counted);
    report.write(table);
}

void prin1(ReportWriter& report, const Analysis& run, const DescendingArray& array) {
    const Block heading = prin2(array);
    report.table({run.nstat + heading_allowance, heading, PageBreak::after_row, heading}, run.nstat, [&](int i) {
        // isub must hold a statement index for each of the nstat rows.
        const int j = array.isub[i];
        std::string row = integer_field(j + 1, 4) + "  " + run.name[j] + integer_field(j + 1, 4) + blanks(6) +
                          fixed_field(run.wtxitm(array.factor, j), 7, 3);
        // For a single factor the differences are empty and must not be indexed.
        if (array.other) {
            row += fixed_field(run.wtxitm(*array.other, j), 10, 3) + fixed_field(array.differences[j], 12, 3);
        }
        return row;
    });
}

void write_factor_arrays(ReportWriter& report, const Analysis& run) {
    std::vector<int> order(run.nstat);
    // The identity order lets both sections of factor arrays share one table function.
    std::iota(order.begin(), order.end(), 0);
    write_array_table(report, run, "Factor Q-Sort Values for Each Statement", order);
    report.write(
        {{"", "", "Variance =" + fixed_field(run.qvar, 7, 3) + "  St. Dev. =" + fixed_field(run.qsd, 7, 3)}, 2});
}

void write_arrays_by_consensus(ReportWriter& report, const Analysis& run, const std::vector<int>& order) {
    write_array_table(
        report, run,
        "Factor Q-Sort Values for Statements sorted by Consensus vs. Disagreement (Variance across Factor Z-Scores)",
        order);
}

}  // namespace tavelind
