/*
 * Turns z-scores into orders, ranks and factor arrays. The ranks from statement_ranks are what
 * factor_arrays deals into piles, while consensus_order sorts the statements by variance with
 * dscnd.
 */
#include "analysis/factor_arrays.h"

#include <algorithm>
#include <numeric>

#include "analysis/factor_scores.h"

namespace tavelind {

std::vector<int> dscnd(std::span<const float> values) {
    std::vector<float> temp(values.begin(), values.end());
    std::vector<int> isub(values.size());
    std::iota(isub.begin(), isub.end(), 0);
    for (int place = 0; place < count_of(temp); ++place) {
        // Takes the first of equal values, and the swap moves the displaced value back. Both
        // decide the order of ties.
        const auto largest = std::max_element(temp.begin() + place, temp.end()) - temp.begin();
        std::swap(temp[place], temp[largest]);
        std::swap(isub[place], isub[largest]);
    }
    return isub;
}

Matrix<int> statement_ranks(const Matrix<float>& wtxitm) {
    Matrix<int> ranks(wtxitm.rows(), wtxitm.columns());
    for (int k = 0; k < wtxitm.rows(); ++k) {
        for (int j = 0; j < wtxitm.columns(); ++j) {
            int at_least_as_high = 0;
            // A score also counts itself, so ranks start at 1: 2.0, 1.5, 1.5 and 0.3 get 1, 3, 3
            // and 4.
            for (const float score : wtxitm.row(k)) at_least_as_high += static_cast<int>(score >= wtxitm(k, j));
            ranks(k, j) = at_least_as_high;
        }
    }
    return ranks;
}

Matrix<int> factor_arrays(Matrix<int> ranks, const std::vector<int>& freq) {
    const int ncol = count_of(freq);
    const int cmean = (ncol + 1) / 2;  // The rank of the middle column.
    for (int& rank : ranks.cells()) {
        int column = 0;
        // Moves on until the piles so far hold the rank. With piles 1, 2 and 1, rank 3 stops in
        // the second column and becomes 3 - 1 - 2 = 0. Needs at least one pile.
        for (int places = freq[0]; rank > places && column < ncol - 1;) places += freq[++column];
        rank = ncol - column - cmean;
    }
    return ranks;
}

std::vector<int> consensus_order(const Matrix<float>& wtxitm) {
    // Transposed so that a statement's scores form one row.
    const Matrix<float> by_statement = wtxitm.transposed();
    std::vector<float> disg(by_statement.rows());  // How much the factors disagree on each statement.
    for (int j = 0; j < by_statement.rows(); ++j) disg[j] = sample_variance(by_statement.row(j));
    const std::vector<int> idisg = dscnd(disg);
    return {idisg.rbegin(), idisg.rend()};
}

}  // namespace tavelind
