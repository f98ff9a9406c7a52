#pragma once

// Sorts are matched by position across the files, so files whose counts differ are refused. Every failure is thrown
// as FatalError.

#include "analysis/analysis_records.h"
#include "shell/project.h"

namespace tavelind {

/// Reads the input: the flagged factors, the statements and the sorts. Factors without a defining sort are dropped.
Analysis readin(Project& project, Console& console);

/// The material that the rotated factors came from.
struct Background {
    Matrix<float> corrmx;  ///< The correlations between the sorts.
    Matrix<float> unrtmx;  ///< The unrotated loadings, sorts by factors.
    bool has_eigenvalue_table = false;
};
Background read_background(const Project& project, int nsorts);

}  // namespace tavelind
