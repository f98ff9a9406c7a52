#pragma once

#include "common/matrix.h"

namespace tavelind {

/// Pre-flags: a sort defines the factor that explains more than half of its communality, if its loading there is
/// significant at p < .05. Single precision; both comparisons are strict.
Matrix<char> preflg(const Matrix<float>& loadin, int nstat);

}  // namespace tavelind
