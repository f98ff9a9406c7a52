#pragma once

// Pearson correlations between sorts. `rdata` holds the column values, one sort to a row. Sorts are standardised in
// single precision, with the number of statements as divisor; products are summed in double precision.

#include <optional>

#include "common/matrix.h"

namespace tavelind {

/// The first sort, counted from 0, that has no variance and so correlates with nothing.
std::optional<int> first_flat_sort(const Matrix<float>& rdata);

/// Symmetric, with exactly 1 on the diagonal. No sort may be flat.
Matrix<double> correlate(const Matrix<float>& rdata);

}  // namespace tavelind
