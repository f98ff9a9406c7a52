#include "extraction/centroids.h"

#include <algorithm>
#include <cmath>

#include "common/sums.h"

namespace tavelind {
namespace {

constexpr int most_reflections = 201;
constexpr int most_passes = 20;
constexpr double first_communality = 0.5;

/// A pass is settled when every |squared loading - communality| <= settled_change.
constexpr double settled_change = 0.001;

/// A running column sum differs from a freshly added one by < rounding_share * (sum of the column's magnitudes): the
/// two are at most 2 * 299 + 201 additions apart, and each addition errs by less than 1.2E-16 of that sum.
constexpr double rounding_share = 1.0E-12;

/// Reflects sorts of a symmetric matrix with a zero diagonal. Only the signs are kept, since a change of sign is exact.
///
/// The sort to reflect is defined by column sums that are added afresh, top to bottom, after every reflection. Running
/// sums narrow the choice to the few columns that are lowest within rounding, and only those are added afresh.
class Reflection {
public:
    explicit Reflection(const Matrix<double>& corr) : corr_(corr), refl_(corr.rows(), 1.0), running_(corr.rows()) {
        std::vector<double> magnitudes(corr.rows());
        for (int i = 0; i < corr.rows(); ++i) {
            for (int j = 0; j < corr.rows(); ++j) {
                running_[j] += corr(i, j);
                magnitudes[j] += std::abs(corr(i, j));
            }
        }
        slack_ = rounding_share * *std::max_element(magnitudes.begin(), magnitudes.end());
    }

    /// Reflects the first sort with the most negative column sum; false when no sum is negative.
    bool reflect_next() {
        double lowest_running = 0;
        for (int j = 0; j < corr_.rows(); ++j) lowest_running = std::min(lowest_running, refl_[j] * running_[j]);
        double lowest = 0;
        int chosen = -1;
        for (int j = 0; j < corr_.rows(); ++j) {
            if (refl_[j] * running_[j] > lowest_running + 2 * slack_) continue;
            if (const double sum = sumcol(j); sum < lowest) {
                lowest = sum;
                chosen = j;
            }
        }
        if (chosen < 0) return false;
        refl_[chosen] = -refl_[chosen];
        add_weighted(std::span(running_), corr_.row(chosen), 2 * refl_[chosen]);
        return true;
    }

    /// The sum of a column of the matrix as reflected so far.
    double sumcol(int column) const {
        double sum = 0;
        for (int i = 0; i < corr_.rows(); ++i) sum += refl_[i] * corr_(column, i);
        return refl_[column] * sum;
    }

    double sign(int sort) const { return refl_[sort]; }

private:
    const Matrix<double>& corr_;
    std::vector<double> refl_;  ///< -1 for a sort reflected an odd number of times, else 1.
    std::vector<double> running_;
    double slack_ = 0;
};

std::vector<double> iterate_loadings(const std::vector<double>& sumcol) {
    const int sorts = count_of(sumcol);
    std::vector<double> comun(sorts, first_communality);  // The communality estimates.
    std::vector<double> loadings(sorts);
    bool settled = false;
    for (int pass = 0; pass < most_passes && !settled; ++pass) {
        double total = 0;
        for (int i = 0; i < sorts; ++i) total += sumcol[i] + comun[i];
        if (total <= 0) break;  // Only when the reflections were cut off.
        settled = true;
        for (int i = 0; i < sorts; ++i) {
            loadings[i] = (sumcol[i] + comun[i]) / std::sqrt(total);
            const double fsq = loadings[i] * loadings[i];
            if (std::abs(fsq - comun[i]) > settled_change) settled = false;
            comun[i] = fsq;
        }
    }
    return loadings;
}

std::vector<double> next_centroid(const Matrix<double>& corr) {
    Reflection reflection(corr);
    for (int count = 0; count < most_reflections; ++count) {
        if (!reflection.reflect_next()) break;
    }
    std::vector<double> sumcol(corr.rows());
    for (int i = 0; i < corr.rows(); ++i) sumcol[i] = reflection.sumcol(i);
    std::vector<double> loadings = iterate_loadings(sumcol);
    for (int i = 0; i < corr.rows(); ++i) loadings[i] *= reflection.sign(i);
    return loadings;
}

}  // namespace

Matrix<double> extract_centroids(Matrix<double> corr, int count) {
    const int sorts = corr.rows();
    Matrix<double> factor(sorts, count);
    for (int k = 0; k < count; ++k) {
        for (int i = 0; i < sorts; ++i) corr(i, i) = 0;
        const std::vector<double> loadings = next_centroid(corr);
        for (int i = 0; i < sorts; ++i) {
            factor(i, k) = loadings[i];
            add_weighted(corr.row(i), loadings, -loadings[i]);
        }
    }
    return factor;
}

void cap_communality(std::span<double> loadings) {
    const double root = std::sqrt(sum_of_squares(loadings));
    for (double& loading : loadings) loading /= root;
}

}  // namespace tavelind
