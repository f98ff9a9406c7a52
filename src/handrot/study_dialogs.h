#pragma once

#include "handrot/screen.h"
#include "handrot/workspace.h"

namespace tavelind {

/// Loads the study of the command line if that is pending, and otherwise the one that the user names.
void AskStudyName(Screen& screen, Workspace& work);

/// Asks which factors to save, and writes them with their flags to the rotated matrix file. False only when
/// that write failed.
bool SaveFactorMatrix(Screen& screen, Workspace& work);

}  // namespace tavelind
