#include "common/correlation_file.h"

#include <algorithm>

#include "common/factor_matrix_file.h"
#include "common/text.h"
#include "common/text_file.h"

namespace tavelind {
namespace {

constexpr int values_per_line = 8;
constexpr int line_width = values_per_line * matrix_slot_width;

}  // namespace

Matrix<float> read_matrix_rows(RecordReader& reader, int sorts) {
    Matrix<float> correlations(sorts, sorts);
    for (int i = 0; i < sorts; ++i) {
        for (int j = 0; j < sorts; ++j) {
            const int slot = j % values_per_line;
            if (slot == 0) reader.next_line(matrix_slot_width * std::min(values_per_line, sorts - j) - 1);
            correlations(i, j) = read_matrix_value<float>(reader, slot);
        }
    }
    return correlations;
}

std::string format_correlations(std::string_view header_line, std::string_view design_line,
                                const Matrix<double>& correlations) {
    const int sorts = correlations.rows();
    std::string text;
    text.reserve((correlations.cells().size() + line_width) * (matrix_slot_width + 1));
    append_line(text, text_field(header_line, line_width));
    append_line(text, text_field(design_line, line_width));
    for (int i = 0; i < sorts; ++i) {
        for (int j = 1; j <= sorts; ++j) {
            text += fixed_field(correlations(i, j - 1), matrix_value_width, matrix_value_decimals);
            if (j % values_per_line == 0 || j == sorts) {
                append_line(text);
            } else {
                text += ' ';
            }
        }
    }
    return text;
}

}  // namespace tavelind
