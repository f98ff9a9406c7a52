/*
 * Appends the factor arrays, and the exact scores if there are any, to files that keep the blocks
 * of earlier runs. format_block presents each factor as a sort, so that the raw data format can be
 * reused. faxdat describes both blocks with the same title, report name and time.
 */
#include "analysis/factor_array_files.h"

#include <fmt/core.h>

#include <algorithm>

#include "analysis/factor_scores.h"
#include "analysis/report_writer.h"
#include "common/raw_data_file.h"
#include "common/text.h"
#include "common/text_file.h"
#include "shell/date_text.h"

namespace tavelind {
namespace {

std::string trimmed(std::string_view text) { return text_field(text, length(text)); }

std::string format_block(const Analysis& run, const std::string& description, std::string_view id_prefix,
                         const Matrix<int>& values) {
    Study block{0, run.nstat, description, run.design, {}};
    for (int k = 0; k < run.nfac; ++k) {
        block.sorts.push_back(
            {fmt::format("{}{}of{}", id_prefix, k + 1, run.nfac), {values.row(k).begin(), values.row(k).end()}});
    }
    return format_raw_data(block);
}

}  // namespace

Outcome faxdat(const Project& project, Console& console, const Analysis& run) {
    const std::tm now = local_time();
    const std::string source =
        fmt::format("{} (see {}.lis, generated at {} {})", trimmed(project.strings.prtitl),
                    trimmed(project.strings.fname.substr(0, shown_stem_width)), ssdate(now), sstime(now));
    const auto append = [&](Channel channel, const std::string& block) {
        return attempt(console, [&] { append_to_file(project.disk, project.file(channel), block); });
    };

    // A failure here does not keep the exact scores from being tried; either failure makes the
    // outcome a failure.
    bool all_saved = append(Channel::factor_arrays, format_block(run, "Factors: " + source, "F", run.irank));
    if (run.iexact) {
        Matrix<int> itsc = t_scores(run.xfs);
        // Keeps the scores to at most two digits without a sign: 104 becomes 99 and -3 becomes 0.
        for (int& score : itsc.cells()) score = std::clamp(score, 0, 99);
        if (!append(Channel::exact_scores, format_block(run, "Exact F-Scores: " + source, "XFS", itsc))) {
            all_saved = false;
        }
    }
    return all_saved ? Outcome::success : Outcome::failure;
}

}  // namespace tavelind
