#pragma once

#include <string>
#include <vector>

#include "platform/paths.h"

namespace tavelind {

/// The value of an environment variable; empty when it is not set.
std::string environment_value(const char* name);

/// Runs a program file with these arguments, through no shell and no search path, and waits for it. True when it
/// ended with status 0. Throws FileError when it cannot be started.
bool run_child(const Path& program, std::vector<std::string> arguments);

}  // namespace tavelind
