#pragma once

#include "handrot/screen.h"
#include "platform/console.h"

namespace tavelind {

enum class HelpText { rotation = 1, main_screen = 2 };

/// Shows a help text in a dialog box and waits for a key.
void ShowHelp(Screen& screen, HelpText text);

/// Shows the third help text, the usage, on the text screen.
void ShowHelp(Console& console);

/// The line that credits the authors.
std::string credit_line();

}  // namespace tavelind
