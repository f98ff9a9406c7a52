#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paths.h"

namespace tavelind {

/// The value of an environment variable; empty when it is not set.
std::string environment_value(const char* name);

/// The program file that a setting names. A name without a directory names none: it would be looked for in the
/// study's folder, which may have come from anywhere.
std::optional<Path> find_program(std::string_view setting);

/// Runs a program file with these arguments, through no shell and no search path, and waits for it. True when it
/// ended with status 0. Throws FileError when it cannot be started.
bool run_child(const Path& program, std::vector<std::string> arguments);

}  // namespace tavelind
