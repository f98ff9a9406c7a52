/*
 * Turns the stored sorts into unrotated factors, by centroids in divad or by principal components
 * in vudu. Both first call read_sorts, which gives nothing when the raw data cannot be used, and
 * then corcol, which saves the correlations before any factor is taken from them. divad asks for
 * the number of factors and may scale loadings before it saves them; vudu gets its number from the
 * components and appends the eigenvalue table to the saved matrix.
 */
#include "extraction/extraction_routines.h"

#include <algorithm>

#include "common/correlation_file.h"
#include "common/raw_data_file.h"
#include "common/sums.h"
#include "common/text_file.h"
#include "extraction/centroids.h"
#include "extraction/correlation.h"
#include "extraction/principal_components.h"
#include "platform/program_end.h"
#include "shell/dialogue.h"

namespace tavelind {
namespace {

struct StoredSorts {
    StudyHeader header;
    std::string header_line;
    Design design;
    std::string design_line;
    Matrix<float> rdata;  ///< The column values, sorts by statements.
};

/// Nothing, once the user has been told why, when the raw data file cannot be used.
std::optional<StoredSorts> read_sorts(const Project& project, Console& console) {
    RecordReader reader(project.read(Channel::raw_data));
    StoredSorts sorts;
    try {
        sorts.header = read_header(reader);
        sorts.header_line = reader.line();
        // The counts are checked before they are used to read the sort records.
        reader.require_limits(sorts.header.within_limits());
        sorts.design = read_design(reader);
        sorts.design_line = reader.line();
        const int nstat = sorts.header.nstat;
        sorts.rdata = sort_values(read_sort_records<float>(reader, sorts.header.nsorts, nstat), nstat);
        return sorts;
    } catch (const BadFile& bad) {
        // A header that counts 0 sorts and fails the limits is treated like a file that ends
        // early: the limit message is left out and the raw_data notice is given.
        const bool no_sorts_yet = bad.fault() == Fault::beyond_limits && sorts.header.nsorts == 0;
        if (bad.fault() == Fault::beyond_limits && !no_sorts_yet) {
            console.say(project.file_name(Channel::raw_data) + ": " + bad.what());
        }
        const bool too_short = bad.fault() == Fault::ends_early || no_sorts_yet;
        inerr(console, too_short ? MissingInput::raw_data : MissingInput::letters_in_raw_data);
        return std::nullopt;
    }
}

/// Correlates the sorts and writes the correlation file.
Matrix<double> corcol(const Project& project, Console& console, const StoredSorts& sorts) {
    // Has to come before correlate, which divides each sort by its deviation. The index counts
    // from 0, hence the 1 added for the user.
    if (const std::optional<int> flat = first_flat_sort(sorts.rdata)) {
        console.line();
        console.say("ERROR!! Case No ", *flat + 1, " has zero Variance ", "--cannot compute correlations!");
        console.ask("Processing is stopped... Hit ENTER to finish");
        throw ProgramEnd{status_failure};
    }
    Matrix<double> corr = correlate(sorts.rdata);
    project.save(Channel::correlations, format_correlations(sorts.header_line, sorts.design_line, corr));
    return corr;
}

// An answer that yields no number takes the offered count, and either one is cut to the number of
// sorts: 9 with 5 sorts gives 5. A result outside 1 to max_factors, such as 0, becomes
// max_factors.
int ask_factor_count(Console& console, const StudyHeader& header) {
    constexpr int usual_count = 7;
    const int offered = header.leading_count >= 1 ? header.leading_count : usual_count;
    console.line();
    console.say("How many Centroids do you wish to extract? ");
    console.line(" (Press <ENTER> if" + integer_field(offered, 2) + " is OK)");
    const int count = std::min(short_count(console.read()).value_or(offered), header.nsorts);
    return in_range(count, 1, max_factors) ? count : max_factors;
}

void announce_output(const Project& project, Console& console, int count) {
    console.line(integer_field(count, 2) + " factors will be output to file " + project.strings.fname + ".unr");
}

// Works on the matrix in place, so it has to run before the matrix is saved. Loadings of 0.9 and
// 0.6 give 0.81 + 0.36 = 1.17 and, if the user agrees, are each divided by the root of that; a
// blank answer counts as yes.
void offer_to_cap_communalities(Console& console, Matrix<double>& loadings) {
    for (int i = 0; i < loadings.rows(); ++i) {
        const double communality = sum_of_squares(loadings.row(i));
        if (communality <= 1.0) continue;
        console.line();
        console.line(" WARNING - Sort #" + integer_field(i + 1, 3) + " has a communality of " +
                     fixed_field(communality, 5, 3));
        const char answer = choice(console.ask("Do you want to have factor loadings adjusted? (Y/n):"));
        if (answer == 'Y' || answer == ' ') cap_communality(loadings.row(i));
    }
}

void show_eigenvalues(Console& console, std::span<const std::string> table) {
    constexpr int rows_between_pauses = 21;
    const auto pause = [&] { console.ask(" Press <ENTER> to continue"); };
    const auto show_heading = [&] {
        for (const std::string& line : table.first(eigenvalue_heading_lines)) console.line(line);
    };
    show_heading();
    int row = 0;
    for (const std::string& line : table.subspan(eigenvalue_heading_lines)) {
        // The pause comes before the 21st row, so the first page shows 20 rows and later ones up
        // to 21, each under a repeated heading.
        if (++row % rows_between_pauses == 0) {
            pause();
            show_heading();
        }
        console.line(line);
    }
    pause();
    console.line();
}

}  // namespace

Outcome divad(const Project& project, Console& console) {
    const std::optional<StoredSorts> sorts = read_sorts(project, console);
    if (!sorts) return Outcome::failure;

    Matrix<double> corr = corcol(project, console, *sorts);
    const int count = ask_factor_count(console, sorts->header);
    announce_output(project, console, count);

    Matrix<double> loadings = extract_centroids(std::move(corr), count);
    offer_to_cap_communalities(console, loadings);
    project.save(Channel::unrotated, format_factor_matrix(sorts->header, sorts->design, loadings));
    return Outcome::success;
}

Outcome vudu(const Project& project, Console& console) {
    const std::optional<StoredSorts> sorts = read_sorts(project, console);
    if (!sorts) return Outcome::failure;

    const PrincipalComponents components = principal_components(corcol(project, console, *sorts), sorts->header.nstat);
    // By now the correlation file has been written, but the unrotated matrix file is still the old
    // one and stays so.
    if (components.ierr != 0) {
        console.line();
        console.say("Abnormal end, no convergence after 30 iterations at ", components.ierr);
        return Outcome::failure;
    }

    const std::vector<std::string> table = eigenvalue_table_lines(components.table);
    std::string text = format_factor_matrix(sorts->header, sorts->design, components.loadings);
    for (const std::string& line : table) append_line(text, line);
    // Saved before the table is shown, so the file does not wait for the user to page through it.
    project.save(Channel::unrotated, text);

    show_eigenvalues(console, table);
    announce_output(project, console, components.loadings.columns());
    return Outcome::success;
}

}  // namespace tavelind
