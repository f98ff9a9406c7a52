#pragma once

#include "platform/console.h"
#include "platform/disk.h"

namespace tavelind {

/// A whole run of kelbrun: asks for the project, factors its correlation file, and replaces its unrotated matrix file
/// and, with the factoring log, its report file. Gives the exit status.
int run_kelbrun(Console& console, Disk& disk);

}  // namespace tavelind
