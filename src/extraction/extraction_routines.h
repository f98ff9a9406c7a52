#pragma once

// Both routines correlate the stored sorts, write the correlation file and replace the unrotated matrix file. A sort
// without variance ends the program.

#include "shell/project.h"

namespace tavelind {

/// DIVAD: extracts as many centroid factors as the user asks for.
Outcome divad(const Project& project, Console& console);

/// VUDU: extracts up to eight principal components, and shows and stores the table of eigenvalues.
Outcome vudu(const Project& project, Console& console);

}  // namespace tavelind
