#pragma once

#include "handrot/screen.h"
#include "handrot/workspace.h"

namespace tavelind {

/// Shows the table with the menu of function keys, until the user leaves the program.
void MainScreen(Screen& screen, Workspace& work);

}  // namespace tavelind
