#include "entry/sort_grid.h"

#include <algorithm>

namespace tavelind {
namespace {

constexpr int most_listed = 20;

/// The statement numbers of the grid, column by column. The scan gives up on a hopeless sort: it keeps five numbers
/// more than there are statements, and stops when `toobig` overflows.
std::vector<int> scan(const SortGrid& grid, int nstat, std::vector<int>& toobig) {
    std::vector<int> stat;
    for (int value = lowest_column; value <= highest_column; ++value) {
        for (const int number : grid.column(value)) {
            if (number > nstat) {
                if (count_of(toobig) == most_listed) return stat;
                toobig.push_back(number);
            } else if (number > 0 && count_of(stat) < nstat + 5) {
                stat.push_back(number);
            }
        }
    }
    return stat;
}

}  // namespace

SortGrid::SortGrid(const std::vector<int>& column_values) {
    for (int j = 0; j < count_of(column_values); ++j) column(column_values[j]).push_back(j + 1);
}

int SortGrid::ibgcol() const {
    int biggest = 0;
    for (const std::vector<int>& pile : qsort_) biggest = std::max(biggest, count_of(pile));
    return biggest;
}

std::vector<int> SortGrid::column_values(int nstat) const {
    std::vector<int> values(nstat);
    for (int value = lowest_column; value <= highest_column; ++value) {
        for (const int number : column(value)) {
            if (number != 0) values[number - 1] = value;
        }
    }
    return values;
}

SortFaults find_faults(const SortGrid& grid, int nstat) {
    SortFaults faults;
    std::vector<int> stat2(nstat + 1);  // How often each statement was found.
    for (const int number : scan(grid, nstat, faults.toobig)) ++stat2[number];
    for (int number = 1; number <= nstat; ++number) {
        std::vector<int>& list = stat2[number] == 0 ? faults.zero : faults.dupl;
        if (stat2[number] != 1 && count_of(list) < most_listed) list.push_back(number);
    }
    return faults;
}

}  // namespace tavelind
