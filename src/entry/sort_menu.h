#pragma once

#include "shell/project.h"

namespace tavelind {

/// ZODOVU: loads the study or sets up a new one, lets the user add, change, delete and look at sorts, and writes the
/// raw data file. `exst`, whether a study exists already, starts false and lasts for the run of the program.
Outcome enter(Project& project, Console& console, bool& exst);

}  // namespace tavelind
