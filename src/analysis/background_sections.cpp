/*
 * Lays out the report tables that have one row per sort. Each function supplies the headings and a
 * function that makes a row, while ReportWriter places the rows and breaks the pages. The two
 * tables of unrotated factors share write_factor_table, which returns the heading for continued
 * pages so that the summary lines below the table can use it too. Rows begin with sort_label, and
 * the headings are spaced to fit its width.
 */
#include "analysis/background_sections.h"

#include <algorithm>

#include "common/text.h"

namespace tavelind {
namespace {

/// A value of a factor matrix: two blanks, then eight columns.
std::string factor_values(std::span<const float> values) {
    std::string fields;
    // Ten columns in all, the same width as the factor numbers above and the percentages below.
    for (const float value : values) fields += "  " + fixed_field(value, 8, 4);
    return fields;
}

/// Writes a table of sorts by unrotated factors and gives the heading with which it continues.
Block write_factor_table(ReportWriter& report, const Analysis& run, const std::string& title,
                         const std::string& subtitle, const Matrix<float>& values) {
    // The first page and the continued ones differ only in the mark after the title.
    const auto heading = [&](const std::string& mark) {
        return Block{
            {"", title + mark, blanks(16) + subtitle, blanks(10) + numbered_columns(1, values.columns(), 10), " SORTS"},
            5};
    };
    const TableLayout layout{run.nsorts + 11, heading(" "), PageBreak::before_row, heading(" (continued)")};
    report.table(layout, run.nsorts, [&](int i) { return sort_label(run, i) + "  " + factor_values(values.row(i)); });
    return layout.continued;
}

}  // namespace

// Sorts are counted from 0 inside the program but from 1 in print.
std::string sort_label(const Analysis& run, int sort) { return integer_field(sort + 1, 3) + ' ' + run.sortid[sort]; }

void write_correlations(ReportWriter& report, const Analysis& run, const Matrix<int>& icormx) {
    constexpr int block_columns = 30;
    // Each block repeats the rows of all sorts for its own columns: 70 sorts give blocks of 30, 30
    // and 10 columns.
    for (int first = 0; first < run.nsorts; first += block_columns) {
        const int count = std::min(block_columns, run.nsorts - first);
        const Block heading{
            {"", "Correlation Matrix Between Sorts  ", "", "SORTS       " + numbered_columns(first + 1, count, 4), " "},
            5};
        report.page();
        report.table({0, heading, PageBreak::before_row, heading}, run.nsorts, [&](int i) {
            // The last block may be narrower, and count keeps the slice within the row.
            return sort_label(run, i) + integer_fields(icormx.row(i).subspan(first, count), 4);
        });
    }
}

void write_unrotated_factors(ReportWriter& report, const Analysis& run, const Matrix<float>& unrtmx,
                             const std::vector<float>& ss, const std::vector<int>& explained) {
    const Block continued = write_factor_table(report, run, "Unrotated Factor Matrix", "Factors", unrtmx);
    // Called before the summary is written, so that it can move to a new page as a whole, under a
    // repeated heading.
    report.continue_unless_room(3, continued);
    report.write({{"", " Eigenvalues  " + factor_values(ss), " % expl.Var.  " + integer_fields(explained, 10)}, 3});
}

void write_cumulative_communalities(ReportWriter& report, const Analysis& run, const Matrix<float>& communalities,
                                    const std::vector<int>& explained) {
    const Block continued =
        write_factor_table(report, run, "Cumulative Communalities Matrix", "Factors 1 Thru ....", communalities);
    report.continue_unless_room(2, {continued.lines, 4});
    report.write({{"", "cum% expl.Var." + integer_fields(explained, 10)}, 3});
}

void qmat1(ReportWriter& report, const Analysis& run, const std::vector<int>& explained) {
    const auto heading = [&](const std::string& mark) {
        return Block{{"", "Factor Matrix with an X Indicating a Defining Sort" + mark, "", blanks(16) + "Loadings", "",
                      " QSORT    " + numbered_columns(1, run.nfac, 10), " "},
                     7};
    };
    report.table({run.nsorts + 9, heading(""), PageBreak::after_row, heading(" (continued)")}, run.nsorts, [&](int i) {
        std::string row = sort_label(run, i) + "  ";
        // Nine columns for the loading and one for its flag make the ten that the heading allows
        // per factor. A flagged 0.6543 is printed as three blanks and 0.6543X.
        for (int k = 0; k < run.nfac; ++k) row += fixed_field(run.fload(i, k), 9, 4) + run.idefva(i, k);
        return row;
    });
    report.write({{"", " % expl.Var. " + integer_fields(explained, 10)}, 2});
}

void write_free_distribution(ReportWriter& report, const Analysis& run, const std::vector<Moments>& sorts) {
    const Block continued{{"", "Free Distribution Data Results", "", " QSORT            MEAN     ST.DEV."}, 5};
    // Copied before the blank line is added, so only the first page has that line under the column
    // titles.
    Block heading = continued;
    heading.lines.emplace_back(" ");
    report.table({run.nsorts + 8, heading, PageBreak::after_row, continued}, run.nsorts, [&](int i) {
        // Expects one entry in sorts for each sort, in the order of the run.
        return sort_label(run, i) + ' ' + fixed_field(sorts[i].mean, 10, 3) + fixed_field(sorts[i].sd, 10, 3);
    });
}

}  // namespace tavelind
