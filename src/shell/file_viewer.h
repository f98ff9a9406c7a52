#pragma once

#include "shell/project.h"

namespace tavelind {

/// View files: hands the pattern NAME.* to the program that VIEWER names.
Outcome viewfs(const Project& project, Console& console);

}  // namespace tavelind
