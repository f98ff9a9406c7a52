#pragma once

#include <array>
#include <vector>

#include "common/limits.h"
#include "common/matrix.h"

namespace tavelind {

/// A sort as it is typed and shown: the statement numbers of each column from the top down, 0 being an empty cell.
/// The counts are taken from the cells, so they cannot disagree with them.
class SortGrid {
public:
    SortGrid() = default;

    /// The grid of a stored sort, each column in ascending order.
    explicit SortGrid(const std::vector<int>& column_values);

    std::vector<int>& column(int value) { return qsort_[value - lowest_column]; }
    const std::vector<int>& column(int value) const { return qsort_[value - lowest_column]; }

    /// The number in a row, counted from 0, of a column.
    int cell(int value, int row) const { return row < ivrtsz(value) ? column(value)[row] : 0; }

    /// The size of a column's pile, empty cells included.
    int ivrtsz(int value) const { return count_of(column(value)); }

    /// The size of the biggest pile.
    int ibgcol() const;

    /// The column value of each statement. The sort must have no faults.
    std::vector<int> column_values(int nstat) const;

private:
    std::array<std::vector<int>, column_slots> qsort_;  ///< The cells, by column value and row.
};

/// What is wrong with a sort; each list holds at most 20 numbers.
struct SortFaults {
    std::vector<int> dupl;    ///< Statements entered more than once.
    std::vector<int> zero;    ///< Statements not entered.
    std::vector<int> toobig;  ///< Numbers beyond the last statement.

    bool any() const { return !dupl.empty() || !zero.empty() || !toobig.empty(); }
};

/// The piles are not compared with the design: free distributions rely on that.
SortFaults find_faults(const SortGrid& grid, int nstat);

}  // namespace tavelind
