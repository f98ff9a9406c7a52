#pragma once

#include "handrot/screen.h"
#include "handrot/workspace.h"

namespace tavelind {

/// F3: the table with a row cursor, for choosing the sorts to highlight.
void MarkCasesScreen(Screen& screen, Workspace& work);

/// F7: the table with a row and a column cursor, for flagging the defining sorts.
void ManualFlagScreen(Screen& screen, Workspace& work);

/// F6: replaces all flags by the automatic ones.
void PreFlag(Workspace& work);

}  // namespace tavelind
