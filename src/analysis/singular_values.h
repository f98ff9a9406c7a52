#pragma once

#include <vector>

#include "common/matrix.h"

namespace tavelind {

/// A matrix as the sum over k of s[k] times the outer product of row k of `u` and row k of `v`.
struct SingularValueDecomposition {
    std::vector<float> s;  ///< The singular values, not negative, in descending order.
    Matrix<float> u;       ///< The left singular vectors, one to a row.
    Matrix<float> v;       ///< The right singular vectors, one to a row.
    int info = 0;          ///< How many singular values were not found; the result is of use only with 0.
};

/// The singular value decomposition, in single precision, of a matrix with at least as many rows as columns:
/// Householder reduction to bidiagonal form, then QR sweeps with implicit shifts, at most 30 for each value. An element
/// is negligible when adding it to the magnitudes of its neighbours leaves their sum unchanged. A subnormal element
/// or norm counts as zero. When any part of the result is not finite, no value counts as found.
SingularValueDecomposition ssvdc(const Matrix<float>& x);

}  // namespace tavelind
