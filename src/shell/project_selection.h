#pragma once

#include <string_view>

#include "shell/project.h"

namespace tavelind {

/// Takes the project from the command-line argument, or asks for it, and changes into its directory.
Project select_project(Console& console, Disk& disk, std::string_view argument);

/// Assigns the files: makes sure that each standing file can be opened, and creates the missing ones empty.
void assfil(const Project& project);

}  // namespace tavelind
