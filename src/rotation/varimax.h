#pragma once

#include "common/matrix.h"

namespace tavelind {

/// Calculates the varimax rotation of loadings (sorts by factors), with Kaiser normalisation and in double precision.
/// Every pair of factors is turned in turn, sweep after sweep, until the criterion has failed to rise four times or
/// was evaluated 225 times; it cannot fail. A factor whose negative loadings outweigh its positive ones is inverted.
Matrix<double> calcit(const Matrix<double>& loadings);

}  // namespace tavelind
