#pragma once

// From sorts and loadings to factor scores. Everything is single precision and summed in index order: ranks and ties
// are decided on the last bit. Loadings and weights are sorts by factors, scores are factors by statements.

#include <vector>

#include "common/matrix.h"

namespace tavelind {

/// The mean and the sample standard deviation, which is 0 for values without variance.
struct Moments {
    float mean = 0;
    float sd = 0;
};

struct Standardised {
    Matrix<float> z;               ///< The z-values; all 0 in a row without variance.
    std::vector<Moments> moments;  ///< Of each row as it was.
};
Standardised standardise_rows(Matrix<float> values);

/// The sample variance from the sum and the sum of squares; rounding can take it below zero. Needs two values.
float sample_variance(std::span<const float> values);

/// The population variance of the column ranks under the design, from the pile sizes, highest column first.
float design_variance(const std::vector<int>& freq, int nstat);

std::vector<int> count_defining_sorts(const Matrix<char>& idefva);

/// f / (1 - f * f) for a defining sort with the loading f, limited to 0.99 in magnitude, and 0 for the others.
Matrix<float> factor_weights(const Matrix<float>& fload, const Matrix<char>& idefva);

/// For each factor, the sum of the sorts (one to a row) times their weights.
Matrix<float> weighted_sums(const Matrix<float>& sorts, const Matrix<float>& weights);

/// The correlations between the factors' z-scores; 0 where a factor has no variance.
Matrix<float> score_correlations(const Matrix<float>& wtxitm);

/// The z-scores of one factor less those of another.
std::vector<float> score_differences(const Matrix<float>& wtxitm, int first, int second);

/// 10 z + 50.5, truncated, for each score z. Beyond the range of int it is the nearest int, which fits no field.
Matrix<int> t_scores(const Matrix<float>& scores);

}  // namespace tavelind
