#pragma once

// The centroid method, in double precision.

#include "common/matrix.h"

namespace tavelind {

/// The loadings, sorts by factors. Each factor is taken from what the earlier ones left of the symmetric matrix
/// `corr`: sorts are reflected until no column sum is negative (at most 201 times), and the communalities on the
/// diagonal are iterated from 0.5 (at most 20 times). It cannot fail; a factor beyond the rank is merely small.
Matrix<double> extract_centroids(Matrix<double> corr, int count);

/// Scales the loadings of one sort so that its communality is 1.
void cap_communality(std::span<double> loadings);

}  // namespace tavelind
