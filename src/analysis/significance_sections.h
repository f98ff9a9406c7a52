#pragma once

// The sections of the report that compare factors. None of them breaks between its rows.

#include "analysis/analysis_records.h"
#include "analysis/report_writer.h"
#include "analysis/significance.h"

namespace tavelind {

void write_factor_characteristics(ReportWriter& report, const Analysis& run);
void write_errors_of_differences(ReportWriter& report, const Matrix<float>& sed);
void write_distinguishing(ReportWriter& report, const Analysis& run, int factor, const std::vector<Listed>& listed);
void write_consensus(ReportWriter& report, const Analysis& run, const std::vector<Listed>& listed);

}  // namespace tavelind
