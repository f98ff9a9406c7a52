/*
 * Finds the statements that set a factor apart and those on which the factors agree. Reliabilities
 * lead to standard errors and these to errors of differences, which are scaled to thresholds for
 * the z-score differences. A distinguishing statement must differ from all other factors, a
 * consensus statement between no two.
 */
#include "analysis/significance.h"

#include <cmath>

#include "analysis/factor_arrays.h"

namespace tavelind {
namespace {

// The two-sided critical values of the normal distribution for the 5 and 1 percent levels.
constexpr float p05 = 1.96F;
constexpr float p01 = 2.58F;

/// The differences that are just not significant at a level.
Matrix<float> thresholds(Matrix<float> sed, float level) {
    for (float& error : sed.cells()) error *= level;
    return sed;
}

/// From how many other factors a factor differs on a statement by more than the threshold.
int differing_factors(const Matrix<float>& wtxitm, const Matrix<float>& threshold, int factor, int statement) {
    int count = 0;
    for (int other = 0; other < wtxitm.rows(); ++other) {
        const float difference = std::abs(wtxitm(factor, statement) - wtxitm(other, statement));
        // The comparison is strict, so a difference equal to the threshold is not significant.
        if (other != factor && difference > threshold(factor, other)) ++count;
    }
    return count;
}

bool factors_agree(const Matrix<float>& wtxitm, const Matrix<float>& threshold, int statement) {
    for (int factor = 0; factor < wtxitm.rows(); ++factor) {
        if (differing_factors(wtxitm, threshold, factor, statement) > 0) return false;
    }
    return true;
}

}  // namespace

std::vector<float> composite_reliabilities(const std::vector<float>& f, const std::vector<int>& ndefs) {
    std::vector<float> facrxx(f.size());
    for (int k = 0; k < count_of(f); ++k) {
        const auto n = static_cast<float>(ndefs[k]);
        // The Spearman-Brown formula: 5 sorts with a reliability of 0.8 give 4 / 4.2 = 0.952, and
        // standard_errors turns that into 0.218.
        facrxx[k] = n * f[k] / ((n - 1) * f[k] + 1);
    }
    return facrxx;
}

std::vector<float> standard_errors(std::vector<float> facrxx) {
    for (float& value : facrxx) value = std::sqrt(1 - value);
    return facrxx;
}

Matrix<float> errors_of_differences(const std::vector<float>& se) {
    constexpr float root_two = 1.4142135F;
    Matrix<float> sed(count_of(se), count_of(se));
    for (int i = 0; i < sed.rows(); ++i) {
        for (int j = 0; j < sed.columns(); ++j) {
            sed(i, j) = i == j ? se[i] * root_two : std::sqrt(se[i] * se[i] + se[j] * se[j]);
        }
    }
    return sed;
}

std::vector<Listed> distinguishing_statements(const Matrix<float>& wtxitm, const Matrix<float>& sed, int factor) {
    // With a single factor this would be 0 and every statement would be listed; main04 returns
    // before that.
    const int others = wtxitm.rows() - 1;
    const Matrix<float> sed05 = thresholds(sed, p05);
    const Matrix<float> sed01 = thresholds(sed, p01);
    std::vector<Listed> listed;
    for (const int j : dscnd(wtxitm.row(factor))) {
        const bool flag05 = differing_factors(wtxitm, sed05, factor, j) == others;
        const bool flag01 = differing_factors(wtxitm, sed01, factor, j) == others;
        if (flag05) listed.push_back({j, flag01});
    }
    return listed;
}

std::vector<Listed> consensus_statements(const Matrix<float>& wtxitm, const Matrix<float>& sed) {
    const Matrix<float> sed05 = thresholds(sed, p05);
    const Matrix<float> sed01 = thresholds(sed, p01);
    std::vector<Listed> listed;
    for (int j = 0; j < wtxitm.columns(); ++j) {
        // The 1 percent threshold is the wider one and decides on the listing; the flag tells
        // whether the factors agree even at 5 percent. With an error of 0.371 the limits are 0.957
        // and 0.727, so a largest difference of 0.8 is listed without the flag.
        if (factors_agree(wtxitm, sed01, j)) listed.push_back({j, factors_agree(wtxitm, sed05, j)});
    }
    return listed;
}

}  // namespace tavelind
