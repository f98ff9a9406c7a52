#pragma once

// The sections of the report that have a row for each sort.

#include "analysis/analysis_records.h"
#include "analysis/factor_scores.h"
#include "analysis/report_writer.h"

namespace tavelind {

/// A sort's number and identification, as its rows begin.
std::string sort_label(const Analysis& run, int sort);

/// The correlations as percentages, in blocks of 30 columns that each start a page.
void write_correlations(ReportWriter& report, const Analysis& run, const Matrix<int>& icormx);

/// The unrotated loadings, with each factor's sum of squares `ss` and the percentage of variance it explains.
void write_unrotated_factors(ReportWriter& report, const Analysis& run, const Matrix<float>& unrtmx,
                             const std::vector<float>& ss, const std::vector<int>& explained);

void write_cumulative_communalities(ReportWriter& report, const Analysis& run, const Matrix<float>& communalities,
                                    const std::vector<int>& explained);

/// The first Q matrix: the rotated loadings with their flags.
void qmat1(ReportWriter& report, const Analysis& run, const std::vector<int>& explained);

void write_free_distribution(ReportWriter& report, const Analysis& run, const std::vector<Moments>& sorts);

}  // namespace tavelind
