#pragma once

// Eigenvalues and eigenvectors of a real symmetric matrix, in two stages and in single precision throughout.

#include <vector>

#include "common/matrix.h"

namespace tavelind {

/// A symmetric matrix as z' T z, with z orthogonal and T tridiagonal. The basis vectors are the rows of z, so that
/// turning two of them runs along memory.
struct TridiagonalForm {
    std::vector<float> d;  ///< The diagonal of T.
    std::vector<float> e;  ///< e[i] stands left of d[i]; e[0] is 0.
    Matrix<float> z;
};

/// Tridiagonal reduction by Householder reflections, from the last row up. Only the lower triangle of `a` is read.
TridiagonalForm tred2(const Matrix<double>& a);

/// Diagonalises T by the QL method with explicit shifts. Afterwards `d` holds the eigenvalues in ascending order, row
/// i of `z` the unit eigenvector of d[i], and `e` nothing of use. Gives 0, or the number (from 1) of the eigenvalue
/// that 30 iterations did not find.
int tql2(TridiagonalForm& form);

}  // namespace tavelind
