/*
 * Calculates the statistics behind the factor scores, row by row on tables whose columns are
 * statements. The weights from factor_weights go with weighted_sums, which combines the sorts into
 * one row per factor, and standardise_rows can turn such rows into z-scores. The comparisons and
 * T-scores then work on tables of scores.
 */
#include "analysis/factor_scores.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "common/factor_matrix_file.h"
#include "common/sums.h"

namespace tavelind {
namespace {

Moments moments_of(std::span<const float> values) {
    const float mean = sum_of(values) / static_cast<float>(values.size());
    // Rounding can also leave a little variance where there is none.
    if (std::adjacent_find(values.begin(), values.end(), std::not_equal_to()) == values.end()) return {mean, 0};
    // Rounding can push a tiny variance below zero, and its root would not be a number.
    return {mean, std::sqrt(std::max(sample_variance(values), 0.0F))};
}

// Divides by n, where sample_variance divides by n - 1; correlation counts on this.
float population_deviation(std::span<const float> values) {
    const auto n = static_cast<float>(values.size());
    const float mean = sum_of(values) / n;
    return std::sqrt(std::max(sum_of_squares(values) / n - mean * mean, 0.0F));
}

float correlation(std::span<const float> x, std::span<const float> y) {
    float sxy = 0;
    for (std::size_t j = 0; j < x.size(); ++j) sxy += x[j] * y[j];
    const auto n = static_cast<double>(x.size());
    // Multiplying by n twice matches the scale of the numerator. For x = y = 1, 3 the numerator is
    // 2 * 10 - 4 * 4 = 4 and the spread is 1 * 1 * 2 * 2 = 4, which gives 1. A row without spread
    // gives 0 instead of a division by zero.
    const double spread = double{population_deviation(x)} * population_deviation(y) * n * n;
    return spread == 0 ? 0 : static_cast<float>((n * sxy - double{sum_of(x)} * sum_of(y)) / spread);
}

int t_score(float z) {
    constexpr int largest = std::numeric_limits<int>::max();
    // The extra half makes the cut to an integer round positive scores: 1.27 gives 63.2 and so 63.
    const float t = 10 * z + 50.5F;
    // Converting a float beyond the range of int is undefined, so such scores are set to the limit
    // first.
    if (std::abs(t) < static_cast<float>(largest)) return static_cast<int>(t);
    return t > 0 ? largest : -largest;
}

}  // namespace

float sample_variance(std::span<const float> values) {
    const auto n = static_cast<float>(values.size());
    const float sum = sum_of(values);
    // Needs at least two values, as one would make the divisor zero.
    return (sum_of_squares(values) - sum * sum / n) / (n - 1);
}

Standardised standardise_rows(Matrix<float> values) {
    std::vector<Moments> moments(values.rows());
    for (int i = 0; i < values.rows(); ++i) {
        moments[i] = moments_of(values.row(i));
        const auto [mean, sd] = moments[i];
        // A row of equal values becomes zeros. The moments were taken before the values are
        // overwritten.
        for (float& value : values.row(i)) value = sd > 0 ? (value - mean) / sd : 0;
    }
    return {std::move(values), std::move(moments)};
}

float design_variance(const std::vector<int>& freq, int nstat) {
    float sum = 0;
    float squares = 0;
    for (int c = 0; c < count_of(freq); ++c) {
        const auto ivalue = static_cast<float>(count_of(freq) - c);  // The rank of the column.
        const float pile_sum = ivalue * static_cast<float>(freq[c]);
        sum += pile_sum;
        squares += ivalue * pile_sum;
    }
    const auto n = static_cast<float>(nstat);
    // Piles 1, 2 and 1 have ranks 3, 2 and 1, so sum is 8, squares is 18 and the variance (18 - 64
    // / 4) / 4 = 0.5. The piles should add up to nstat.
    return std::abs((squares - sum * sum / n) / n);
}

std::vector<int> count_defining_sorts(const Matrix<char>& idefva) {
    std::vector<int> ndefs(idefva.columns());
    for (int i = 0; i < idefva.rows(); ++i) {
        for (int k = 0; k < idefva.columns(); ++k) ndefs[k] += static_cast<int>(idefva(i, k) == defining_flag);
    }
    return ndefs;
}

Matrix<float> factor_weights(const Matrix<float>& fload, const Matrix<char>& idefva) {
    constexpr float largest_loading = 0.99F;
    Matrix<float> fwt(fload.rows(), fload.columns());
    for (int i = 0; i < fload.rows(); ++i) {
        for (int k = 0; k < fload.columns(); ++k) {
            const float f = std::clamp(fload(i, k), -largest_loading, largest_loading);
            // The clamp keeps the divisor above zero: a loading of 1 weighs 0.99 / 0.0199, about
            // 49.7, and one of 0.6 weighs 0.9375. Negative loadings give negative weights.
            if (idefva(i, k) == defining_flag) fwt(i, k) = f / (1 - f * f);
        }
    }
    return fwt;
}

Matrix<float> weighted_sums(const Matrix<float>& sorts, const Matrix<float>& weights) {
    Matrix<float> sums(weights.columns(), sorts.columns());
    for (int k = 0; k < weights.columns(); ++k) {
        // Adds onto the new matrix, so it relies on the cells starting at zero. Sorts with weight
        // 0 leave the sums unchanged.
        for (int i = 0; i < sorts.rows(); ++i) add_weighted(sums.row(k), sorts.row(i), weights(i, k));
    }
    return sums;
}

Matrix<float> score_correlations(const Matrix<float>& wtxitm) {
    Matrix<float> xcorr(wtxitm.rows(), wtxitm.rows());
    for (int f = 0; f < wtxitm.rows(); ++f) {
        for (int g = 0; g < wtxitm.rows(); ++g) xcorr(f, g) = correlation(wtxitm.row(f), wtxitm.row(g));
    }
    return xcorr;
}

std::vector<float> score_differences(const Matrix<float>& wtxitm, int first, int second) {
    std::vector<float> differences(wtxitm.columns());
    // Positive where the first factor scores the statement higher.
    for (int j = 0; j < wtxitm.columns(); ++j) differences[j] = wtxitm(first, j) - wtxitm(second, j);
    return differences;
}

Matrix<int> t_scores(const Matrix<float>& scores) {
    Matrix<int> result(scores.rows(), scores.columns());
    std::transform(scores.cells().begin(), scores.cells().end(), result.cells().begin(), t_score);
    return result;
}

}  // namespace tavelind
