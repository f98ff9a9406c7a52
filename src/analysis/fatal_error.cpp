/*
 * Turns a fatal reason into fixed text and ends the run with it. The lines go to the report and
 * the console, the report is saved, and control leaves through exitpr with a failure status, so a
 * caller never gets it back.
 */
#include "analysis/fatal_error.h"

#include "platform/program_end.h"

namespace tavelind {
namespace {

std::vector<std::string> reason_lines(Reason reason) {
    switch (reason) {
        case Reason::letters:
            return {" Error in Input Data - Alphabetical Data in Numeric Field"};
        case Reason::no_correlations:
            return {" Correlation File not Found -- Cannot Continue "};
        case Reason::no_unrotated:
            return {" Unrotated Matrix File Not Found -- Cannot Continue "};
        case Reason::no_rotated:
            return {" Factors Have Been Included That Are Not Flagged as a Defining Factor ",
                    " or the File Does not Exist at all-- Fix the .rot File."};
        case Reason::too_few_statements:
            return {" Not Enough Statements or missing final hard return", " -- Rerun DORIZA Option to fix."};
        case Reason::no_raw_data:
            return {" Raw data file (.dat) not found-- Run ZODOVU ."};
        // Reason::limits has no case of its own and ends up here.
        default:
            return {" You Have Exceeded the Limits of Program"};
    }
}

}  // namespace

void error(const Project& project, Console& console, ReportWriter& report, const FatalError& fatal) {
    std::vector<std::string> lines = reason_lines(fatal.reason);
    lines.insert(lines.begin(), {"", " Execute Suspended for the Following Reason", ""});
    if (!fatal.detail.empty()) lines.push_back(' ' + fatal.detail);

    report.page();
    // The block leaves its count at 0, so these lines do not move the position on the page.
    report.write({lines});
    for (const std::string& line : lines) console.line(line);
    // The save has to come before exitpr, since nothing after that call runs.
    attempt(console, [&] { project.save(Channel::report, report.text()); });
    exitpr(project, console, status_failure);
}

}  // namespace tavelind
