#pragma once

#include <vector>

#include "common/factor_matrix_file.h"
#include "common/matrix.h"

namespace tavelind {

struct PrincipalComponents {
    int ierr = 0;                      ///< Not 0 when this eigenvalue did not converge; the rest is then empty.
    Matrix<float> loadings;            ///< Sorts by the largest components, at most eight.
    std::vector<EigenvalueRow> table;  ///< As many components as there are sorts or statements, largest first.
};

/// The principal components of a correlation matrix, in single precision. Each is turned so that its positive
/// loadings outweigh its negative ones, and one whose eigenvalue rounding took below zero has loadings of 0.
PrincipalComponents principal_components(const Matrix<double>& corr, int nstat);

}  // namespace tavelind
