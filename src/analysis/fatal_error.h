#pragma once

#include <string>

#include "analysis/report_writer.h"
#include "shell/project.h"

namespace tavelind {

/// Why there can be no report.
enum class Reason {
    limits = 1,
    letters = 2,
    no_correlations = 3,
    no_unrotated = 4,
    no_rotated = 5,
    too_few_statements = 6,
    no_raw_data = 7,
};

/// Thrown while the inputs of the analysis are read.
struct FatalError {
    Reason reason;
    std::string detail{};  ///< One more line for the user, or empty.
};

/// Makes the reason the only page of the report, shows it and takes the exit path.
[[noreturn]] void error(const Project& project, Console& console, ReportWriter& report, const FatalError& fatal);

}  // namespace tavelind
