#pragma once

#include "analysis/analysis_records.h"
#include "shell/project.h"

namespace tavelind {

/// Appends the factor arrays to fax.dat and, when there are exact scores, their T-scores to xfax.dat: one block each,
/// laid out like a raw data file with the factors as sorts. A file that cannot be written is reported and stays whole.
Outcome faxdat(const Project& project, Console& console, const Analysis& run);

}  // namespace tavelind
