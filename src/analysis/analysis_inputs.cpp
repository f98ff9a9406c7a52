/*
 * Loads the results of earlier routines for the final analysis and checks that their counts agree.
 * readin starts with the heading of the rotated file, because its counts decide how much is read
 * from the others. read_background is a separate step that takes the number of sorts from its
 * caller. Failures to open a file are converted by open_input and damage found while reading by
 * or_fatal, each with the reason that the caller chose.
 */
#include "analysis/analysis_inputs.h"

#include <fmt/core.h>

#include <algorithm>

#include "analysis/fatal_error.h"
#include "common/correlation_file.h"
#include "common/factor_matrix_file.h"
#include "common/raw_data_file.h"
#include "common/statement_file.h"
#include "common/text.h"

namespace tavelind {
namespace {

// A design can be within its own limits and still be refused here for having more columns than
// this.
constexpr int most_columns = 15;
constexpr float sort_reliability = 0.8F;

RecordReader open_input(const Project& project, Channel channel, Reason if_unreadable) {
    try {
        return RecordReader(project.read(channel));
    } catch (const FileError& failure) {
        // Keeps the text of the file error as the detail of the fatal one.
        throw FatalError{if_unreadable, failure.what()};
    }
}

/// Runs a reading step and gives each kind of damage its reason.
template <class Read>
auto or_fatal(Reason if_short, Reason if_unreadable, const Read& read) {
    try {
        return read();
    } catch (const BadFile& bad) {
        throw FatalError{bad.fault() == Fault::ends_early ? if_short : if_unreadable};
    }
}

// For steps where a short file and an unreadable one get the same reason.
template <class Read>
auto or_fatal(Reason reason, const Read& read) {
    return or_fatal(reason, reason, read);
}

/// The error for a file that counts other sorts or statements than the rotated matrix file.
FatalError mismatch(const Project& project, Reason reason, std::string_view things, int rotated_count, Channel other,
                    int other_count) {
    return {reason, fmt::format("{} has {} {}, but {} has {}.", project.file_name(Channel::rotated), rotated_count,
                                things, project.file_name(other), other_count)};
}

void read_rotated_heading(Project& project, RecordReader& rotated, Analysis& run) {
    const StudyHeader header = or_fatal(Reason::no_rotated, Reason::letters, [&] { return read_header(rotated); });
    project.strings.prtitl = header.prtitl;
    run.design = or_fatal(Reason::no_rotated, Reason::letters, [&] { return read_design(rotated); });
    // Checked before the counts are stored or used to read anything else.
    if (!factor_matrix_fits(header) || !run.design.within_limits() || run.design.columns() > most_columns) {
        throw FatalError{Reason::limits};
    }
    run.nfac = header.leading_count;
    run.nsorts = header.nsorts;
    run.nstat = header.nstat;
    // Turns the piles round so that the highest column comes first: piles of 1, 2 and 4 become 4,
    // 2 and 1. factor_arrays and design_variance depend on this order.
    run.freq.assign(run.design.piles().rbegin(), run.design.piles().rend());
}

std::vector<std::string> read_names(const Project& project, int nstat) {
    RecordReader reader = open_input(project, Channel::statements, Reason::too_few_statements);
    std::vector<std::string> name =
        or_fatal(Reason::too_few_statements, [&] { return read_statements(reader, nstat); });
    // Padding gives the texts one width, so that whatever follows them in a row lines up.
    for (std::string& text : name) text = text_field(text, statement_width);
    return name;
}

/// A flag on a loading of 0 carries no weight, so it does not keep a factor.
std::vector<int> defined_factors(const FlaggedLoadings<float>& matrix) {
    std::vector<int> defined;
    for (int k = 0; k < matrix.flags.columns(); ++k) {
        for (int i = 0; i < matrix.flags.rows(); ++i) {
            if (matrix.flags(i, k) == defining_flag && matrix.loadings(i, k) != 0) {
                defined.push_back(k);
                // One weighted flag is enough. Stopping here lists each factor once, in ascending
                // order.
                break;
            }
        }
    }
    return defined;
}

void read_defined_factors(Console& console, RecordReader& rotated, Analysis& run) {
    FlaggedLoadings<float> matrix =
        or_fatal(Reason::no_rotated, [&] { return read_flagged_loadings<float>(rotated, run.nsorts, run.nfac); });
    // A small x also counts as a flag. Replacing it here lets later steps compare with
    // defining_flag alone.
    std::replace(matrix.flags.cells().begin(), matrix.flags.cells().end(), 'x', defining_flag);
    const std::vector<int> defined = defined_factors(matrix);
    // After this check the analysis has at least one factor.
    if (defined.empty()) throw FatalError{Reason::no_rotated};
    if (count_of(defined) < run.nfac) {
        console.line();
        console.line(integer_field(run.nfac - count_of(defined), 3) + " unflagged factors have been dropped ...");
        console.line();
    }
    // Changed only after the message, which needs the old count: with 5 factors read and columns
    // 0, 2 and 3 defined, 2 are reported as dropped and 3 remain. Loadings and flags are cut down
    // with the same list, so their columns still correspond.
    run.nfac = count_of(defined);
    run.fload = matrix.loadings.with_columns(defined);
    run.idefva = matrix.flags.with_columns(defined);
    run.f.assign(run.nfac, sort_reliability);
}

/// Sorts that were appended since the factors were extracted are left unread.
void read_sorts(const Project& project, Analysis& run) {
    RecordReader reader = open_input(project, Channel::raw_data, Reason::no_raw_data);
    const StudyHeader header = or_fatal(Reason::no_raw_data, Reason::letters, [&] { return read_header(reader); });
    // Passes over the line after the header; the design has already been taken from the rotated
    // file.
    or_fatal(Reason::no_raw_data, [&] { return reader.next_line(); });
    if (header.nstat != run.nstat) {
        throw mismatch(project, Reason::letters, "statements", run.nstat, Channel::raw_data, header.nstat);
    }
    // The statements must agree exactly, but extra sorts are allowed: with 38 rotated sorts, a
    // file of 40 gives its first 38 and a file of 37 is refused.
    if (header.nsorts < run.nsorts) {
        throw mismatch(project, Reason::letters, "sorts", run.nsorts, Channel::raw_data, header.nsorts);
    }
    const auto sorts =
        or_fatal(Reason::letters, [&] { return read_sort_records<float>(reader, run.nsorts, run.nstat); });
    // Filled in the same order as the rows of rdata, so one index serves both.
    for (const SortRecord<float>& sort : sorts) run.sortid.push_back(sort.sortid);
    run.rdata = sort_values(sorts, run.nstat);
}

Matrix<float> read_correlations(const Project& project, int nsorts) {
    RecordReader reader = open_input(project, Channel::correlations, Reason::no_correlations);
    return or_fatal(Reason::no_correlations, [&] {
        // Extra sorts are not accepted here, unlike in the raw data, because the matrix is square
        // and more sorts would also make its rows longer.
        if (const int count = read_header(reader).nsorts; count != nsorts) {
            throw mismatch(project, Reason::no_correlations, "sorts", nsorts, Channel::correlations, count);
        }
        reader.next_line();
        return read_matrix_rows(reader, nsorts);
    });
}

}  // namespace

Analysis readin(Project& project, Console& console) {
    Analysis run;
    RecordReader rotated = open_input(project, Channel::rotated, Reason::no_rotated);
    read_rotated_heading(project, rotated, run);
    run.name = read_names(project, run.nstat);
    // Continues with the reader where the heading ended, so this cannot come before
    // read_rotated_heading. It may lower nfac, but nsorts and nstat stay as they were for
    // read_sorts.
    read_defined_factors(console, rotated, run);
    read_sorts(project, run);
    return run;
}

Background read_background(const Project& project, int nsorts) {
    RecordReader unrotated = open_input(project, Channel::unrotated, Reason::no_unrotated);
    const StudyHeader header = or_fatal(Reason::no_unrotated, [&] { return read_header(unrotated); });
    if (!factor_matrix_fits(header)) throw FatalError{Reason::limits};
    if (header.nsorts != nsorts) {
        throw mismatch(project, Reason::no_rotated, "sorts", nsorts, Channel::unrotated, header.nsorts);
    }
    Background background;
    background.corrmx = read_correlations(project, nsorts);
    background.unrtmx = or_fatal(Reason::no_unrotated, [&] {
        unrotated.next_line();
        // Takes as many factors as this file's own header counts, which need not equal the number
        // that were rotated and kept.
        return read_loadings<float>(unrotated, nsorts, header.leading_count);
    });
    // Has to come after the loadings, since it looks at what follows them in the same reader.
    background.has_eigenvalue_table = eigenvalue_table_follows(unrotated);
    return background;
}

}  // namespace tavelind
