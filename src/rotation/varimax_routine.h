#pragma once

#include "shell/project.h"

namespace tavelind {

/// DEREZEVO: rotates as many unrotated factors as the user asks for by varimax, and replaces the rotated matrix file
/// with them, without flags.
Outcome varmax(Project& project, Console& console);

}  // namespace tavelind
