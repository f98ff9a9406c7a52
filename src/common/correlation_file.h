#pragma once

// The correlation file (.cor): the heading of the raw data file, then one matrix row per sort, eight values to a line.

#include <string>
#include <string_view>

#include "common/matrix.h"
#include "common/record_reader.h"

namespace tavelind {

/// The matrix rows that follow the heading.
Matrix<float> read_matrix_rows(RecordReader& reader, int sorts);

/// The two lines are those of the raw data file, copied as text.
std::string format_correlations(std::string_view header_line, std::string_view design_line,
                                const Matrix<double>& correlations);

}  // namespace tavelind
