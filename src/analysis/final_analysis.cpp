/*
 * Runs the whole analysis and builds the report in one pass. qanal asks for the page length, reads
 * the inputs and hands one Analysis record through bckgrd, main02, main03 and main04; the steps
 * write their sections and leave results in the record for later ones. That fixes their order:
 * main03 ranks the z-scores set by main02, and main04 needs its counts of defining sorts. The
 * report text is collected in memory and saved before faxdat runs.
 */
#include "analysis/final_analysis.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "analysis/analysis_inputs.h"
#include "analysis/background_sections.h"
#include "analysis/factor_array_files.h"
#include "analysis/factor_arrays.h"
#include "analysis/fatal_error.h"
#include "analysis/loading_summaries.h"
#include "analysis/pseudo_inverse.h"
#include "analysis/score_sections.h"
#include "analysis/significance_sections.h"
#include "common/text.h"
#include "shell/date_text.h"
#include "shell/dialogue.h"

namespace tavelind {
namespace {

// Any answer that choice does not turn into Y accepts the length just offered, 52 at first. After
// a refused number the next round offers 60 instead.
int ask_page_length(const Project& project, Console& console) {
    constexpr int usual = 52;
    constexpr int least = 50;
    constexpr int after_invalid_answer = 60;
    console.line();
    for (int maxlin = usual;; maxlin = after_invalid_answer) {
        console.say(" Tavelind is going to write the report into the file");
        console.line(blanks(10) + project.strings.fname + ".lis");
        console.say(" with max. 132 chars/line and ", maxlin, " lines/page");
        if (choice(console.ask(" Do you want to change no. lines/page? (y/N): ")) != 'Y') return maxlin;
        std::string answer = console.ask("Please enter no. lines/page: ");
        while (is_blank(answer) && !console.ended()) answer = console.read();
        // An answer without a number counts as 0 and is refused like any other below 50.
        if (const int typed = first_number(answer).value_or(0); typed >= least) return typed;
        console.say_each({" INVALID NUMBER! (min. 50)", " "});
    }
}

/// The background: the correlations and the unrotated factors that the solution came from.
void bckgrd(const Project& project, ReportWriter& report, Analysis& run) {
    // The read comes before the first section, so a FatalError thrown here finds the report still
    // empty.
    const Background background = read_background(project, run.nsorts);
    // exact_weights looks at this flag later: without an eigenvalue table no exact scores are
    // computed.
    run.ieigen = background.has_eigenvalue_table;
    const std::vector<float> ss = factor_sums_of_squares(background.unrtmx);
    write_correlations(report, run, whole_percentages(background.corrmx));
    write_unrotated_factors(report, run, background.unrtmx, ss, explained_percentages(ss, run.nsorts));
    // The sums are accumulated before they are rounded, so errors do not add up: two shares of
    // 20.4 percent give 41, where adding the rounded shares would give 40.
    write_cumulative_communalities(report, run, cumulative_communalities(background.unrtmx),
                                   explained_percentages(running_sums(ss), run.nsorts));
}

void warn_of_sorts_without_loadings(Console& console, ReportWriter& report, const Analysis& run) {
    for (int i = 0; i < run.nsorts; ++i) {
        const std::span<const float> loadings = run.fload.row(i);
        // A single loading other than exactly 0 is enough to pass over the sort.
        if (std::any_of(loadings.begin(), loadings.end(), [](float loading) { return loading != 0; })) continue;
        const std::string warning = "WARNING! Check data of case " + sort_label(run, i) + " (all loadings = 0.0!)";
        report.write({{warning}, 1});
        console.line(warning);
        console.ask("Press <ENTER> to continue ");
    }
}

void warn_of_no_variance(Console& console, std::string_view kind, const std::vector<Moments>& rows) {
    for (int i = 0; i < count_of(rows); ++i) {
        // The exact comparison works because sd is 0, not merely small, for values without
        // variance.
        if (rows[i].sd == 0) {
            console.say(fmt::format("{} {} has no variance; its z-values are taken as 0.", kind, i + 1));
        }
    }
}

/// The weights that give exact factor scores: the pseudo-inverse of all loadings, flagged or not.
std::optional<Matrix<float>> exact_weights(Console& console, const Analysis& run) {
    if (!run.ieigen) return std::nullopt;
    // The x of the result is the transpose, sorts by factors, so it fits weighted_sums just as the
    // factor weights do.
    PseudoInverse inverse = matmpi(run.fload);
    if (inverse.ierr == InverseError::none) return std::move(inverse.x);
    // A failure here is not fatal: the empty result leaves iexact false, and main03 then skips the
    // section on exact scores.
    console.say(" ");
    console.say("Exact Factor Scores cannot be computed. Error Code: ", static_cast<int>(inverse.ierr));
    console.ask("Hit <ENTER> to continue");
    return std::nullopt;
}

/// From the flagged loadings to the factor z-scores and the exact scores.
void main02(Console& console, ReportWriter& report, Analysis& run) {
    qmat1(report, run, explained_percentages(factor_sums_of_squares(run.fload), run.nsorts));
    warn_of_sorts_without_loadings(console, report, run);
    const std::optional<Matrix<float>> xfw = exact_weights(console, run);

    // The sorts are standardised first so that they enter the sums on one scale, and the sums are
    // standardised again because weighting changes their spread. A flagged loading of 0.6 weighs
    // 0.6 / 0.64 = 0.9375, one of 0.9 about 4.74.
    const Standardised sorts = standardise_rows(run.rdata);
    const Standardised factors = standardise_rows(weighted_sums(sorts.z, factor_weights(run.fload, run.idefva)));
    run.wtxitm = factors.z;
    run.iexact = xfw.has_value();
    // Unlike wtxitm, these sums are kept as they are and not standardised again.
    if (xfw) run.xfs = weighted_sums(sorts.z, *xfw);
    run.ndefs = count_defining_sorts(run.idefva);
    run.qvar = design_variance(run.freq, run.nstat);
    run.qsd = std::sqrt(run.qvar);

    write_free_distribution(report, run, sorts.moments);
    warn_of_no_variance(console, "Sort", sorts.moments);
    warn_of_no_variance(console, "Factor", factors.moments);
}

/// The z-score matrices: their correlations, and the statements in descending order for each factor and each pair.
void zmatri(ReportWriter& report, const Analysis& run) {
    write_score_correlations(report, score_correlations(run.wtxitm));
    for (int f = 0; f < run.nfac; ++f) prin1(report, run, {f, std::nullopt, {}, dscnd(run.wtxitm.row(f))});
    for (int f = 0; f < run.nfac; ++f) {
        // Starting at f + 1 takes each pair once: three factors give 1-2, 1-3 and 2-3, and a
        // single factor gives none.
        for (int g = f + 1; g < run.nfac; ++g) {
            const std::vector<float> differences = score_differences(run.wtxitm, f, g);
            prin1(report, run, {f, g, differences, dscnd(differences)});
        }
    }
}

/// From the z-scores to ranks and factor arrays.
void main03(ReportWriter& report, Analysis& run) {
    const Matrix<int> ranks = statement_ranks(run.wtxitm);
    // Built from the same ranks that qmat2 prints; it must be set before the factor arrays are
    // written, which read it.
    run.irank = factor_arrays(ranks, run.freq);
    qmat2(report, run, ranks);
    zmatri(report, run);
    // An exact score of 1.27 becomes 12.7 + 50.5 = 63.2 and is printed as 63.
    if (run.iexact) qmat3(report, run, t_scores(run.xfs));
    write_factor_arrays(report, run);
    if (run.nfac > 1) write_arrays_by_consensus(report, run, consensus_order(run.wtxitm));
}

/// Reliabilities, and the statements on which the factors differ or agree.
void main04(ReportWriter& report, Analysis& run) {
    // A single factor has no other to be compared with, so facrxx and se are not set here either.
    if (run.nfac == 1) return;
    run.facrxx = composite_reliabilities(run.f, run.ndefs);
    run.se = standard_errors(run.facrxx);
    const Matrix<float> sed = errors_of_differences(run.se);
    write_factor_characteristics(report, run);
    write_errors_of_differences(report, sed);
    // What distinguishes the first of two factors also distinguishes the second.
    const int lists = run.nfac == 2 ? 1 : run.nfac;
    for (int f = 0; f < lists; ++f) write_distinguishing(report, run, f, distinguishing_statements(run.wtxitm, sed, f));
    write_consensus(report, run, consensus_statements(run.wtxitm, sed));
}

}  // namespace

Outcome qanal(Project& project, Console& console, PageMemory& memory) {
    // The writer exists before the inputs are read because error needs one, which is why the page
    // length is asked first.
    ReportWriter report(project.strings, memory, ask_page_length(project, console));
    Analysis run;
    try {
        run = readin(project, console);
        bckgrd(project, report, run);
    } catch (const FatalError& fatal) {
        // This call does not return, so main02 cannot run on a half-filled record.
        error(project, console, report, fatal);
    }
    main02(console, report, run);
    main03(report, run);
    main04(report, run);
    report.write({{"", "", "RIDIVAVO was completet at " + sstime()}});
    project.save(Channel::report, report.text());
    // The blocks refer to the report, so they are appended only once it is there.
    return faxdat(project, console, run);
}

}  // namespace tavelind
