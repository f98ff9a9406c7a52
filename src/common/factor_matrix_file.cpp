/*
 * Converts loading records between text and matrices, and writes and detects the eigenvalue table
 * that may come after them. Reading and writing share the slot layout of nine columns for a value
 * and a tenth for its flag. A caller reads all loading records first and only then asks for the
 * table, because the reader moves forward line by line.
 */
#include "common/factor_matrix_file.h"

#include "common/text.h"
#include "common/text_file.h"

namespace tavelind {
namespace {

// Both public readers come here and differ only in the width they ask for: with three factors 29
// columns without flags, 30 with them. The flags are fetched in either case, so the reader must
// give a character for column 30 even when 29 were asked for.
template <class Real>
FlaggedLoadings<Real> read_records(RecordReader& reader, int sorts, int factors, int record_width) {
    FlaggedLoadings<Real> records{Matrix<Real>(sorts, factors), Matrix<char>(sorts, factors)};
    for (int i = 0; i < sorts; ++i) {
        reader.next_line(record_width);
        for (int k = 0; k < factors; ++k) {
            records.loadings(i, k) = read_matrix_value<Real>(reader, k);
            records.flags(i, k) = reader.text(matrix_slot_width * (k + 1), 1)[0];
        }
    }
    return records;
}

}  // namespace

template <class Real>
Matrix<Real> read_loadings(RecordReader& reader, int sorts, int factors) {
    return read_records<Real>(reader, sorts, factors, matrix_slot_width * factors - 1).loadings;
}

template <class Real>
FlaggedLoadings<Real> read_flagged_loadings(RecordReader& reader, int sorts, int factors) {
    return read_records<Real>(reader, sorts, factors, matrix_slot_width * factors);
}

template <class Real>
std::string format_loadings(const Matrix<Real>& loadings, const Matrix<char>& flags, LoadingStyle style) {
    const LeadingZero zero = style == LoadingStyle::tavelind ? LeadingZero::shown : LeadingZero::omitted;
    const bool has_flags = flags.rows() > 0;
    std::string text;
    for (int i = 0; i < loadings.rows(); ++i) {
        for (int k = 0; k < loadings.columns(); ++k) {
            text += fixed_field(loadings(i, k), matrix_value_width, matrix_value_decimals, zero);
            text += has_flags ? flags(i, k) : ' ';
        }
        // Drops the blank behind the last value, which leaves the width that read_loadings asks
        // for. There must be at least one factor column.
        if (style == LoadingStyle::tavelind && !has_flags) text.pop_back();
        append_line(text, style == LoadingStyle::zenik ? "  " : "");
    }
    return text;
}

// The template bodies are visible only here, so another Real would need its own lines to link.
template Matrix<float> read_loadings(RecordReader&, int, int);
template Matrix<double> read_loadings(RecordReader&, int, int);
template FlaggedLoadings<float> read_flagged_loadings(RecordReader&, int, int);
template FlaggedLoadings<double> read_flagged_loadings(RecordReader&, int, int);
template std::string format_loadings(const Matrix<float>&, const Matrix<char>&, LoadingStyle);
template std::string format_loadings(const Matrix<double>&, const Matrix<char>&, LoadingStyle);

std::vector<std::string> eigenvalue_table_lines(std::span<const EigenvalueRow> rows) {
    std::vector<std::string> lines{" Eigenvalues        As Percentages    Cumul. Percentages",
                                   " -----------        --------------    ------------------"};
    int component = 0;
    for (const EigenvalueRow& row : rows) {
        lines.push_back(integer_field(++component, 4) + fixed_field(row.eigenvalue, 9, 4) + blanks(7) +
                        fixed_field(row.percentage, 10, 4) + blanks(10) +
                        fixed_field(row.cumulative_percentage, 10, 4));
    }
    return lines;
}

// Uses up a line whenever one is left, even if the answer is no. After a yes, the second heading
// line is the next to be read.
bool eigenvalue_table_follows(RecordReader& reader) {
    constexpr int searched_columns = 60;
    return !reader.at_end() && lindex(reader.next_line().substr(0, searched_columns), "Eigenvalues") > 0;
}

}  // namespace tavelind
