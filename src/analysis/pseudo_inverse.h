#pragma once

#include "common/matrix.h"

namespace tavelind {

/// The values are the error codes that the user is shown.
enum class InverseError { none = 0, too_few_rows = 2, no_convergence = 3, invalid_rank = 4 };

struct PseudoInverse {
    InverseError ierr = InverseError::none;
    int krank = 0;      ///< The rank that was used.
    Matrix<float> x{};  ///< The transpose of the pseudo-inverse, shaped like the input; empty after an error.
};

/// The Moore-Penrose pseudo-inverse of a matrix, by singular value decomposition in single precision. It uses the
/// `krank` largest singular values, or with 0 all that are above 1.0E-13 of the largest element. That cut lies far
/// below the rounding of single precision, so nearly dependent columns give very large results. A result that
/// is not finite is reported as no convergence.
PseudoInverse matmpi(const Matrix<float>& x, int krank = 0);

}  // namespace tavelind
