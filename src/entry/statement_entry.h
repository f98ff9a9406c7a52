#pragma once

#include "shell/project.h"

namespace tavelind {

/// DORIZA, statement input: loads or imports the statements, has them edited by line or by the program that EDITOR
/// names, and saves them.
Outcome statin(const Project& project, Console& console);

}  // namespace tavelind
