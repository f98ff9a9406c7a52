#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "shell/project.h"

namespace tavelind {

/// An entry of the main menu. A FileError that its routine throws is shown by the menu and is a failure.
struct Routine {
    char key;
    std::string_view description;
    std::string_view status;  ///< What the status line calls it after a success.
    std::function<Outcome(Project&, Console&)> run;
};

/// A whole run of the main program: banner, project selection, the menu of these routines and the file viewer, and
/// the exit path. Gives the exit status.
int run_menu(Console& console, Disk& disk, std::string_view argument, std::span<const Routine> routines);

}  // namespace tavelind
