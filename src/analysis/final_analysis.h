#pragma once

#include "analysis/report_writer.h"
#include "shell/project.h"

namespace tavelind {

/// RIDIVAVO, the Q analysis: scores the flagged factors and writes the report file and the factor array files. Input
/// that allows no report ends the program.
Outcome qanal(Project& project, Console& console, PageMemory& memory);

}  // namespace tavelind
