#pragma once

#include <string_view>

#include "common/study_heading.h"
#include "entry/sort_grid.h"
#include "platform/console.h"

namespace tavelind {

/// Prints a sort: its grid inside a frame shaped like the design, then its number and identification.
void prtsrt(Console& console, const Design& design, const SortGrid& grid, int number, std::string_view sortid);

}  // namespace tavelind
