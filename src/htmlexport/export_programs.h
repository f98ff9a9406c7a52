#pragma once

// Whole runs of the two export programs; each gives its exit status. All input is read and checked before a page is
// touched, and every page is replaced all or nothing.

#include <span>
#include <string>

#include "platform/console.h"
#include "platform/disk.h"

namespace tavelind {

/// Writes all sorts of a project into one page beside its files.
int run_folzine(Console& console, Disk& disk, std::span<const std::string> arguments);

/// Writes a frameset, with a page for each sort, into a directory beside the project's files.
int run_folzinem(Console& console, Disk& disk, std::span<const std::string> arguments);

}  // namespace tavelind
