/*
 * Runs one factoring from the question for a project name to the saved results. The name gives
 * three paths, the correlation file is read and checked, and its matrix goes to the iterated
 * centroids. How that ended decides which files are written, what the user is told and whether the
 * run ends in failure. The study header travels along, since its leading count first steers the
 * factoring and is then replaced for the output.
 */
#include "factoring/kelbrun.h"

#include <fmt/core.h>

#include "common/correlation_file.h"
#include "common/factor_matrix_file.h"
#include "common/text.h"
#include "common/text_file.h"
#include "factoring/factoring_log.h"
#include "platform/program_end.h"

namespace tavelind {
namespace {

constexpr int most_sorts = 120;

struct ProjectFiles {
    Path correlations;
    Path log;
    Path unrotated;
};

struct Correlations {
    StudyHeader header;
    std::string design_line;  ///< Copied, never interpreted.
    Matrix<float> matrix;
};

ProjectFiles ask_for_project(Console& console, Disk& disk) {
    const auto [directory, typed_name] = split_path(console.ask("Enter a One Word Project Name: "));
    require_project_answer(console);
    // The name is cut to its width before the extensions go on, so all three files share one stem.
    const std::string name = text_field(typed_name, project_name_width);
    const std::string stem = directory + name.substr(0, length(name));
    ProjectFiles files{find_file(stem + ".cor"), find_file(stem + ".lis"), find_file(stem + ".unr")};
    for (const Path& file : {files.correlations, files.log, files.unrotated}) disk.create_if_missing(file);
    return files;
}

Correlations read_correlations(Disk& disk, const Path& file) {
    // A file that gives no text is read as an empty one, so the reader's checks decide what
    // happens.
    RecordReader reader(disk.read(file).value_or(""));
    try {
        const StudyHeader header = read_header(reader);
        if (header.nsorts > most_sorts) {
            throw FileError("use", file,
                            fmt::format("it has {} sorts, and the limit is {}", header.nsorts, most_sorts));
        }
        // Must come before the rows are read, because nsorts sets how many are asked for.
        reader.require_limits(header.nsorts >= 0 && in_range(header.nstat, 0, max_statements));
        const std::string design_line = text_field(reader.next_line(design_line_width), design_line_width);
        return {header, design_line, read_matrix_rows(reader, header.nsorts)};
    } catch (const BadFile& bad) {
        throw FileError("use", file, bad.what());
    }
}

std::string format_unrotated(const Correlations& input, const Factoring& factoring) {
    StudyHeader header = input.header;
    // On input this field could hold a wish for the number of factors; here it becomes the number
    // found.
    header.leading_count = factoring.loadings.rows();
    std::string text;
    append_line(text, format_header(header));
    append_line(text, input.design_line);
    return text + format_loadings(factoring.loadings.transposed(), {}, LoadingStyle::kelbrun);
}

void factor_project(Console& console, Disk& disk) {
    const ProjectFiles files = ask_for_project(console, disk);
    const Correlations input = read_correlations(disk, files.correlations);
    const int preset = input.header.leading_count;
    // A preset outside the range, such as 0, means no wish, and max_factors applies.
    const Factoring factoring =
        iterate_centroids(input.matrix, input.header.nstat, in_range(preset, 1, max_factors) ? preset : max_factors);

    // Thrown ahead of both saves, so neither the log nor the unrotated file is replaced.
    if (factoring.ending == Ending::not_factorable) {
        throw FileError("use", files.correlations, "it holds no symmetric correlation matrix that can be factored");
    }
    if (factoring.ending == Ending::not_settled) {
        console.say("Communality estimates did NOT converge after" + integer_field(iteration_limit, 4) + " Iterations");
        console.ask("Press <ENTER> to continue");
    }
    // Empty when the very first extraction gave fewer than two factors; if a later one did, the
    // earlier extractions are still logged.
    if (!factoring.extractions.empty()) disk.save(files.log, format_factoring_log(factoring));

    const bool has_result = factoring.ending != Ending::too_few_factors;
    if (has_result) {
        disk.save(files.unrotated, format_unrotated(input, factoring));
    } else {
        console.say(
            fmt::format("Fewer than two factors could be extracted; {} was not written.", files.unrotated.c_str()));
    }
    console.line("Stop - Program terminated.");
    // Thrown last, so that the log and the messages are already out when the failure status ends
    // the run.
    if (!has_result) throw ProgramEnd{status_failure};
}

}  // namespace

int run_kelbrun(Console& console, Disk& disk) {
    return run_to_end("kelbrun", console, [&] { factor_project(console, disk); });
}

}  // namespace tavelind
