/*
 * Reads and writes the correlations in slots of ten columns, eight to a line. Both directions take
 * the length of a line from width_of_line and start each matrix row on a new line, so ten sorts
 * give lines of 79 and 19 columns in turn. The reader must already be past the heading.
 */
#include "common/correlation_file.h"

#include <algorithm>

#include "common/factor_matrix_file.h"
#include "common/text.h"
#include "common/text_file.h"

namespace tavelind {
namespace {

constexpr int values_per_line = 8;
constexpr int heading_width = 80;

/// No blank follows the last value of a line.
int width_of_line(int values_left) { return matrix_slot_width * std::min(values_per_line, values_left) - 1; }

}  // namespace

Matrix<float> read_matrix_rows(RecordReader& reader, int sorts) {
    Matrix<float> correlations(sorts, sorts);
    for (int i = 0; i < sorts; ++i) {
        for (int j = 0; j < sorts; ++j) {
            const int slot = j % values_per_line;
            // True at j = 0, 8, 16 and so on, so a new line is fetched before its first value is
            // read.
            if (slot == 0) reader.next_line(width_of_line(sorts - j));
            correlations(i, j) = read_matrix_value<float>(reader, slot);
        }
    }
    return correlations;
}

std::string format_correlations(std::string_view header_line, std::string_view design_line,
                                const Matrix<double>& correlations) {
    const int sorts = correlations.rows();
    std::string text;
    text.reserve(correlations.cells().size() * (matrix_slot_width + 1));
    append_line(text, text_field(header_line, heading_width));
    append_line(text, text_field(design_line, heading_width));
    std::string line;
    for (int i = 0; i < sorts; ++i) {
        for (int first = 0; first < sorts; first += values_per_line) {
            // The blanks set here remain as separators, since each value is put into only the
            // first nine columns of its slot.
            line.assign(width_of_line(sorts - first), ' ');
            for (int j = first; j < std::min(first + values_per_line, sorts); ++j) {
                put_fixed(std::span(line).subspan(matrix_slot_width * (j - first), matrix_value_width),
                          correlations(i, j), matrix_value_decimals);
            }
            append_line(text, line);
        }
    }
    return text;
}

}  // namespace tavelind
