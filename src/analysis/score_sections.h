#pragma once

// The sections of the report that have a row for each statement, and the correlations between them.

#include <optional>

#include "analysis/analysis_records.h"
#include "analysis/report_writer.h"

namespace tavelind {

/// The second Q matrix: the z-scores with their ranks, five factors at a time.
void qmat2(ReportWriter& report, const Analysis& run, const Matrix<int>& ranks);

/// The third Q matrix: the exact factor scores with their T-scores, five factors at a time.
void qmat3(ReportWriter& report, const Analysis& run, const Matrix<int>& t_scores);

void write_score_correlations(ReportWriter& report, const Matrix<float>& xcorr);

/// The statements in the order of one factor's z-scores, or of its differences from another factor.
struct DescendingArray {
    int factor = 0;
    std::optional<int> other;        ///< The factor it is compared with.
    std::vector<float> differences;  ///< From that factor, by statement.
    std::vector<int> isub;           ///< The order.
};

/// Prints one descending array.
void prin1(ReportWriter& report, const Analysis& run, const DescendingArray& array);

/// The factor arrays in statement order, and the variance of the design.
void write_factor_arrays(ReportWriter& report, const Analysis& run);

/// The factor arrays once more, in the given order from consensus to disagreement.
void write_arrays_by_consensus(ReportWriter& report, const Analysis& run, const std::vector<int>& order);

}  // namespace tavelind
