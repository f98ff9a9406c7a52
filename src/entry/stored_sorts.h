#pragma once

// The statement-wise copy is a snapshot of the raw data file, taken at most once in a run of the program and before
// anything is changed. `exst` lasts for that run and is true once a study has been read or sorts have been written.

#include <optional>

#include "common/raw_data_file.h"
#include "shell/project.h"

namespace tavelind {

/// Reads the old sorts and resets, with a warning, every value outside the design; too many of those end the program.
/// Nothing when there is no study that can be read. Throws FileError for a study beyond the limits.
std::optional<Study> readol(const Project& project, Console& console, bool& exst);

/// Writes the raw data file or its copy. Old content that cannot be read, or that has text which reading passes
/// over, is kept as a backup.
void save_study(const Project& project, Console& console, Channel channel, const Study& study);

}  // namespace tavelind
