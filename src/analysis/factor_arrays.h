#pragma once

// Orders and ranks of statements. Comparisons are exact; tables are factors by statements.

#include <vector>

#include "common/matrix.h"

namespace tavelind {

/// The positions of the values in descending order. This is a selection sort with swaps, and the order in which it
/// leaves equal values is part of the report: 3, 1, 1, 3 gives the positions 0, 3, 2, 1.
std::vector<int> dscnd(std::span<const float> values);

/// Rank 1 is a factor's highest z-score; tied statements share the largest rank of their group.
Matrix<int> statement_ranks(const Matrix<float>& wtxitm);

/// Deals the ranks into the piles `freq`, highest column first, and gives each statement its column's rank counted
/// from the middle column. A rank beyond the piles goes to the lowest column.
Matrix<int> factor_arrays(Matrix<int> ranks, const std::vector<int>& freq);

/// The statements from the smallest variance of their z-scores to the largest. Needs two factors.
std::vector<int> consensus_order(const Matrix<float>& wtxitm);

}  // namespace tavelind
