#include "factoring/iterated_centroids.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/sums.h"

namespace tavelind {
namespace {

/// The estimates have settled when every |estimate - sum of squared loadings| <= settled_change.
constexpr float settled_change = 0.001F;

/// A matrix from which factors are being taken. The diagonal is kept apart and is 0 in the matrix.
struct Residuals {
    Matrix<float> matrix;
    std::vector<float> diagonal;
};

bool exceed_chance(const Matrix<float>& residuals, int statements) {
    const int sorts = residuals.rows();
    return static_cast<float>(2 * statements) * sum_of_squares(residuals.cells()) >
           static_cast<float>(sorts * (sorts - 1));
}

/// Reflects the sort that disagrees most with its column sum, the last of equals, until none disagrees. In a symmetric
/// matrix each reflection raises the total, so a few per sort are enough; an asymmetric one can go round in circles.
bool reflect(const Matrix<float>& matrix, std::vector<float>& sums, std::vector<float>& signs) {
    const int sorts = matrix.rows();
    const int most_reflections = 1000 * sorts;
    for (int count = 0; count < most_reflections; ++count) {
        int candidate = 0;
        for (int i = 1; i < sorts; ++i) {
            if (sums[i] * signs[i] <= sums[candidate] * signs[candidate]) candidate = i;
        }
        if (sums[candidate] * signs[candidate] >= 0) return true;
        signs[candidate] = -signs[candidate];
        for (int i = 0; i < sorts; ++i) sums[i] += 2 * matrix(i, candidate) * signs[candidate];
    }
    return false;
}

/// Takes one factor out of the residuals and gives its loadings.
std::optional<std::vector<float>> take_factor(Residuals& residuals) {
    const int sorts = residuals.matrix.rows();
    std::vector<float> sums(sorts);
    std::vector<float> signs(sorts, 1.0F);
    for (int i = 0; i < sorts; ++i) sums[i] = sum_of(residuals.matrix.row(i));
    if (!reflect(residuals.matrix, sums, signs)) return std::nullopt;

    float total = 0;
    for (int i = 0; i < sorts; ++i) {
        sums[i] += residuals.diagonal[i] * signs[i];
        total += std::abs(sums[i]);
    }
    if (total == 0 || !std::isfinite(total)) return std::nullopt;
    for (float& sum : sums) sum *= 1 / std::sqrt(total);

    for (int i = 0; i < sorts; ++i) {
        add_weighted(residuals.matrix.row(i), sums, -sums[i]);
        residuals.matrix(i, i) = 0;
        residuals.diagonal[i] -= sums[i] * sums[i];
    }
    return sums;
}

/// The loadings of one extraction, factors by sorts.
std::optional<Matrix<float>> extract(Residuals& residuals, int statements, int most_factors) {
    std::vector<float> all;
    int factors = 0;
    for (; factors < most_factors && exceed_chance(residuals.matrix, statements); ++factors) {
        const std::optional<std::vector<float>> factor = take_factor(residuals);
        if (!factor) return std::nullopt;
        all.insert(all.end(), factor->begin(), factor->end());
    }
    Matrix<float> loadings(factors, residuals.matrix.rows());
    std::copy(all.begin(), all.end(), loadings.cells().begin());
    return loadings;
}

/// What is left on the diagonal is each estimate less the sort's squared loadings.
Extraction reestimate(std::vector<float> estimates, const std::vector<float>& left, int factors) {
    bool settled = true;
    for (int i = 0; i < count_of(estimates); ++i) {
        if (std::abs(left[i]) > settled_change) settled = false;
        estimates[i] = std::min(1.0F, estimates[i] - left[i]);
    }
    return {factors, std::move(estimates), settled};
}

}  // namespace

Factoring iterate_centroids(const Matrix<float>& correlations, int statements, int most_factors) {
    Residuals start{correlations, std::vector<float>(correlations.rows())};
    for (int i = 0; i < correlations.rows(); ++i) std::swap(start.diagonal[i], start.matrix(i, i));

    Factoring result{Ending::not_settled, {}, {}, {}};
    for (int iteration = 0; iteration <= iteration_limit && result.ending == Ending::not_settled; ++iteration) {
        Residuals residuals = start;
        const std::optional<Matrix<float>> loadings = extract(residuals, statements, most_factors);
        if (!loadings || loadings->rows() < 2) {
            return {loadings ? Ending::too_few_factors : Ending::not_factorable, result.extractions, {}, {}};
        }
        const Extraction extraction = reestimate(start.diagonal, residuals.diagonal, loadings->rows());
        start.diagonal = extraction.communalities;
        result.extractions.push_back(extraction);
        result.loadings = *loadings;
        result.residuals = std::move(residuals.matrix);
        if (extraction.settled) result.ending = Ending::settled;
    }
    return result;
}

}  // namespace tavelind
