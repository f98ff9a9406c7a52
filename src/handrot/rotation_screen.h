#pragma once

// Both changes go into the hand-rotation file and the rotation log as soon as they are made.

#include "handrot/screen.h"
#include "handrot/workspace.h"

namespace tavelind {

/// F4: asks for two factors and lets the user turn them. Accepting the result clears all flags.
void ChooseFactorsAndRotate(Screen& screen, Workspace& work);

/// F5: asks for a factor and reverses its sign.
void InvertFactor(Screen& screen, Workspace& work);

}  // namespace tavelind
