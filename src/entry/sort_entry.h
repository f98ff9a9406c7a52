#pragma once

// The dialogues that work on one sort. Sorts are numbered from 1.

#include "common/raw_data_file.h"
#include "entry/sort_grid.h"
#include "platform/console.h"

namespace tavelind {

/// First input of a sort: asks for its identification and for every column. False when the user abandons it.
bool firstm(Console& console, const Design& design, int number, std::string& sortid, SortGrid& grid);

/// Verifies a grid. A wrong one has its faults listed; a right one is stored in the sort, and the user may still ask
/// to change it. True when it is right and is to stay as it is.
bool verif(Console& console, const SortGrid& grid, int nstat, int number, Sort& sort);

/// Has one column typed again. False when the user abandons the sort.
bool redo(Console& console, const Design& design, SortGrid& grid);

/// Deletes one sort; the later ones move up.
void delone(Study& study, int number);

}  // namespace tavelind
