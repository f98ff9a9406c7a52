#pragma once

#include "handrot/screen.h"
#include "handrot/workspace.h"

namespace tavelind {

/// Ins on the rotation screen: lists the marked sorts, and marks and unmarks them by number until ESC.
void MarkedCasesDialog(Screen& screen, Workspace& work);

}  // namespace tavelind
