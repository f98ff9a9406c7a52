#pragma once

// What the report says about correlations and loadings. Loadings are sorts by factors; all sums are single precision.

#include <vector>

#include "common/matrix.h"

namespace tavelind {

/// Correlations as whole percentages. Half a percent is added in single precision before truncating, so 0.125 is 12.
Matrix<int> whole_percentages(const Matrix<float>& corrmx);

/// The sum of the squared loadings of each factor.
std::vector<float> factor_sums_of_squares(const Matrix<float>& loadings);

/// Each value plus all before it.
std::vector<float> running_sums(std::vector<float> values);

/// For each sort and factor k, the communality over the factors up to k.
Matrix<float> cumulative_communalities(Matrix<float> loadings);

/// Sums of squared loadings as rounded percentages of the total variance.
std::vector<int> explained_percentages(const std::vector<float>& ss, int nsorts);

}  // namespace tavelind
