/*
 * Lays out the factor tables and the statement lists as lines of fixed columns and hands them to a
 * ReportWriter. The tests are already done: the lists arrive as Listed entries, whose scores are
 * looked up in the Analysis. Both lists take their columns from one plan, chosen by the number of
 * factors, so that headings and rows agree. Factors and statements are counted from 0 here and
 * printed from 1.
 */
#include "analysis/significance_sections.h"

#include "common/text.h"

namespace tavelind {
namespace {

constexpr int list_reserve = 30;
// Equals no factor index, so every z-score is followed by a blank.
constexpr int no_factor = -1;

/// The columns of a list of statements. With more than four factors the texts are shortened to make room.
struct ListColumns {
    int text_width;
    std::string_view text_end;  ///< Follows every text.
    int subtitle_indent;        ///< Of the word "Factors" in a distinguishing list.
    int numbers_indent;
    int label_gap;         ///< Between "Statement" and "No.".
    std::string_view gap;  ///< Between the statement number and the first factor.
};

// The indents depend on the widths. In a distinguishing list a row has 5 columns, then 60 of text,
// then the number in columns 66 to 68; the label's 14 and the gap of 51 put "No." there too. Past
// four factors the sums are 5 + 26 and 14 + 17. Changing one width means changing the others.
ListColumns list_columns(int nfac) {
    if (nfac <= 4) return {statement_width, "", 72, 67, 51, "  "};
    return {22, " ...", 35, 30, 17, ""};
}

/// Adds the lines that name the columns to a list's heading.
Block with_column_names(Block heading, int nfac, int subtitle_shift, const std::string& label) {
    const ListColumns columns = list_columns(nfac);
    heading.lines.insert(
        heading.lines.end(),
        {"", blanks(columns.subtitle_indent + subtitle_shift) + "Factors", "",
         blanks(columns.numbers_indent) + numbered_columns(1, nfac, 12),
         label + blanks(columns.label_gap) + "No. " + std::string(columns.gap) + repeated("Q-SV Z-SCR  ", nfac), ""});
    return heading;
}

/// A statement's text and number, then its array value and z-score on each factor; one factor may be starred.
std::string statement_scores(const Analysis& run, int statement, int starred_factor) {
    const ListColumns columns = list_columns(run.nfac);
    std::string text = text_field(run.name[statement], columns.text_width) + std::string(columns.text_end) +
                       integer_field(statement + 1, 3) + std::string(columns.gap);
    for (int k = 0; k < run.nfac; ++k) {
        // A factor takes 5 + 1 + 5 + 1 = 12 columns, as many as one "Q-SV Z-SCR  " in the heading;
        // the star or blank is the twelfth.
        text += integer_field(run.irank(k, statement), 5) + ' ' + fixed_field(run.wtxitm(k, statement), 5, 2);
        text += k == starred_factor ? '*' : ' ';
    }
    return text;
}

}  // namespace

void write_factor_characteristics(ReportWriter& report, const Analysis& run) {
    const auto row = [](std::string_view label, const std::vector<float>& values) {
        return text_field(label, 33) + fixed_fields(values, 9, 3);
    };
    const Block table{
        {"", "", "Factor Characteristics", blanks(37) + "Factors", "", blanks(31) + numbered_columns(1, run.nfac, 9),
         "", text_field("No. of Defining Variables", 31) + integer_fields(run.ndefs, 9), "",
         row("Average Rel. Coef.", run.f), "", row("Composite Reliability", run.facrxx), "",
         row("S.E. of Factor Z-Scores", run.se)},
        14};
    // The count must be kept equal to the number of lines above, because the room is asked for
    // before the table is written.
    report.reserve(table.counted);
    report.write(table);
}

void write_errors_of_differences(ReportWriter& report, const Matrix<float>& sed) {
    const int nfac = sed.rows();
    // Eight heading lines, then a blank line and a row for each factor: 14 for three factors.
    // `sed` has to be square, since its row count also numbers the columns.
    Block table{
        {"", "", "", "Standard Errors for Differences in Factor Z-Scores", "",
         "(Diagonal Entries Are S.E. Within Factors)", "", blanks(12) + "Factors " + numbered_columns(1, nfac, 9)},
        2 * nfac + 8};
    for (int i = 0; i < nfac; ++i) {
        table.lines.insert(table.lines.end(),
                           {"", integer_field(i + 1, 17) + blanks(5) + fixed_fields(sed.row(i), 9, 3)});
    }
    report.reserve(table.counted);
    report.write(table);
}

void write_distinguishing(ReportWriter& report, const Analysis& run, int factor, const std::vector<Listed>& listed) {
    const std::string number = integer_field(factor + 1, 2);
    const Block title{{"", "", "Distinguishing Statements for Factor " + number, "",
                       " (P < .05 ;  Asterisk (*) Indicates Significance at P < .01)", "",
                       "Both the Factor Q-Sort Value (Q-SV) and the Z-Score (Z-SCR) are Shown."},
                      14};
    const TableLayout layout{list_reserve, with_column_names(title, run.nfac, 0, " No. Statement")};
    report.table(layout, count_of(listed), [&](int i) {
        const auto [statement, starred] = listed[i];
        return integer_field(statement + 1, 4) + ' ' + statement_scores(run, statement, starred ? factor : no_factor);
    });
    // Follows the call of table(), which is made for an empty list too. The text needs no blank at
    // its end: a one-digit number brings its own in a field of two.
    if (listed.empty()) report.write({{"", "There Were NO Distinguishing Statements for Factor" + number}, 2});
}

void write_consensus(ReportWriter& report, const Analysis& run, const std::vector<Listed>& listed) {
    const std::string legend =
        "All Listed Statements are Non-Significant at P>.01, and Those Flagged With an * are also Non-Significant at "
        "P>.05.";
    const Block title{{"", "", "Consensus Statements  --  Those That Do Not Distinguish Between ANY Pair of Factors.",
                       "", legend, " ", ""},
                      12};
    // The label is one character longer than in the other list because these rows open with six
    // columns, not five: the flag stands behind the statement number instead of at a z-score.
    const TableLayout layout{list_reserve, with_column_names(title, run.nfac, 15, " No.  Statement")};
    report.table(layout, count_of(listed), [&](int i) {
        const auto [statement, starred] = listed[i];
        return integer_field(statement + 1, 4) + (starred ? "* " : "  ") + statement_scores(run, statement, no_factor) +
               ' ';
    });
    if (listed.empty()) report.write({{"", "There Were NO Consensus Statements"}, 2});
}

}  // namespace tavelind
