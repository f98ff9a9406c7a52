#pragma once

#include "rotation/rotation_records.h"
#include "shell/project.h"

namespace tavelind {

/// Writes the loadings at the end of a text-mode run: keeps a matrix that was rotated in the hand-rotation file, has
/// the defining sorts flagged, and writes the factors that the user picks to that file and the rotated matrix file.
Outcome wtload(const Project& project, Console& console, Rotat4& matrix, bool rotated);

}  // namespace tavelind
