#pragma once

#include <string>

#include "factoring/iterated_centroids.h"

namespace tavelind {

/// The communalities of every extraction and, when there is a result, its loadings and residuals.
std::string format_factoring_log(const Factoring& factoring);

}  // namespace tavelind
