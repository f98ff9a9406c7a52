#pragma once

#include <string_view>

#include "platform/console.h"
#include "platform/disk.h"

namespace tavelind {

/// A whole run of the main program with all its routines; gives the exit status. `prgdir` is where zenik is looked for.
int run_tavelind(Console& console, Disk& disk, std::string_view argument, const Path& prgdir);

}  // namespace tavelind
