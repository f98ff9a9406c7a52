/*
 * Reads a project's unrotated factors, rotates as many as the user asks for and saves them as the
 * rotated matrix file. varmax drives the steps: readit checks the header before it asks for the
 * count, calcit replaces the loadings in memory, and writer saves them under the header and design
 * that were read. The save comes last, so unusable input leaves the old rotated file as it was.
 */
#include "rotation/varimax_routine.h"

#include <algorithm>

#include "common/factor_matrix_file.h"
#include "rotation/varimax.h"
#include "shell/dialogue.h"

namespace tavelind {
namespace {

constexpr int fewest_factors = 2;

struct Factors {
    StudyHeader header;
    Design design;
    Matrix<double> loadings;
};

int ask_factor_count(const Project& project, Console& console, int available) {
    console.say("How many factors do you wish to rotate? ");
    console.line(" (Press <ENTER> to rotate all " + integer_field(available, 2) + " unrotated factors)");
    // With 5 factors available, "3" gives 3, an empty answer 5, "1" is raised to 2 and "9" lowered
    // to 5. std::clamp needs available to be at least 2, a condition that readit hands to
    // require_limits first.
    const int nfac = std::clamp(short_count(console.read()).value_or(available), fewest_factors, available);
    console.line(integer_field(nfac, 2) + " Varimax factors will be output to file " + project.strings.fname + ".rot");
    console.line();
    return nfac;
}

/// Reads the unrotated factors that the user wants rotated; nothing when the file cannot be used.
std::optional<Factors> readit(Project& project, Console& console) {
    RecordReader reader(project.read(Channel::unrotated));
    try {
        const StudyHeader header = read_header(reader);
        project.strings.prtitl = header.prtitl;
        reader.require_limits(factor_matrix_fits(header) && header.leading_count >= fewest_factors);
        const Design design = read_design(reader);
        const int nfac = ask_factor_count(project, console, header.leading_count);
        return Factors{header, design, read_loadings<double>(reader, header.nsorts, nfac)};
    } catch (const BadFile&) {
        return std::nullopt;
    }
}

/// Writes the rotated matrix file.
void writer(const Project& project, const Factors& factors) {
    project.save(Channel::rotated, format_factor_matrix(factors.header, factors.design, factors.loadings));
}

}  // namespace

Outcome varmax(Project& project, Console& console) {
    console.say("Performing VARIMAX rotation...");
    std::optional<Factors> factors = readit(project, console);
    if (!factors) return inerr(console, MissingInput::unrotated);
    factors->loadings = calcit(factors->loadings);
    writer(project, *factors);
    return Outcome::success;
}

}  // namespace tavelind
