#pragma once

#include "shell/project.h"

namespace tavelind {

enum class RotationMode {
    by_hand,        ///< From the unrotated factors, or from the hand-rotation file to continue.
    after_varimax,  ///< From the rotated matrix file that has just been written.
};

/// REVIZAV: offers zenik when it lies in `prgdir`, the directory of the main program. Otherwise rotates pairs of
/// factors in text mode, has the defining sorts flagged and writes the chosen factors.
Outcome qrotat(Project& project, Console& console, RotationMode mode, const Path& prgdir);

}  // namespace tavelind
