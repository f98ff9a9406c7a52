/*
 * Condenses correlations and loadings into percentages and running totals for the report. The
 * functions share no state and can be called in any order.
 */
#include "analysis/loading_summaries.h"

#include <algorithm>
#include <numeric>

namespace tavelind {

Matrix<int> whole_percentages(const Matrix<float>& corrmx) {
    Matrix<int> icormx(corrmx.rows(), corrmx.columns());
    std::transform(corrmx.cells().begin(), corrmx.cells().end(), icormx.cells().begin(), [](float r) {
        // The cast cuts toward zero, so the half percent is added away from it: 0.456 moves to
        // 0.461 and gives 46, and -0.456 gives -46.
        const float moved = r > 0 ? r + 0.005F : r - 0.005F;
        return static_cast<int>(100.0 * moved);
    });
    return icormx;
}

std::vector<float> factor_sums_of_squares(const Matrix<float>& loadings) {
    std::vector<float> ss(loadings.columns());
    for (int i = 0; i < loadings.rows(); ++i) {
        for (int k = 0; k < loadings.columns(); ++k) ss[k] += loadings(i, k) * loadings(i, k);
    }
    return ss;
}

std::vector<float> running_sums(std::vector<float> values) {
    std::partial_sum(values.begin(), values.end(), values.begin());
    return values;
}

Matrix<float> cumulative_communalities(Matrix<float> loadings) {
    for (int i = 0; i < loadings.rows(); ++i) {
        float communality = 0;
        for (float& value : loadings.row(i)) {
            communality += value * value;
            // The square is taken before the cell is overwritten: loadings of 0.6 and 0.5 become
            // 0.36 and 0.61.
            value = communality;
        }
    }
    return loadings;
}

std::vector<int> explained_percentages(const std::vector<float>& ss, int nsorts) {
    std::vector<int> percentages(ss.size());
    std::transform(ss.begin(), ss.end(), percentages.begin(), [nsorts](float sum) {
        // With 12 sorts a sum of 2.5 is 20.83 percent, which becomes 21.33 and is cut to 21.
        // nsorts must not be 0.
        const float rounded_up = 100 * sum / static_cast<float>(nsorts) + 0.5F;
        return static_cast<int>(rounded_up);
    });
    return percentages;
}

}  // namespace tavelind
