/*
 * Runs the dialogs that load a study and save its rotated factors. A name, typed or from the
 * command line, is split into its parts, matched to a matrix file and read into a local study,
 * which replaces the one in the workspace when all questions are answered. Saving goes the other
 * way: the user picks factors, and their numbers are passed on to the writer. Factors are counted
 * from 0 in the code and from 1 on the screen.
 */
#include "handrot/study_dialogs.h"

#include <fmt/core.h>

#include <numeric>
#include <utility>

#include "common/limits.h"
#include "common/record_reader.h"
#include "handrot/dialogs.h"
#include "handrot/matrix_files.h"

namespace tavelind {
namespace {

constexpr Box load_dialog{{80, 180}, {560, 300}};

std::vector<int> first_factors(int count) {
    std::vector<int> factors(count);
    std::iota(factors.begin(), factors.end(), 0);
    return factors;
}

// The extension settles the matter where it can, and the user is asked for any other, an empty one
// included.
bool is_continuation(Screen& screen, const std::string& extension) {
    if (extension == ".UNR") return false;
    if (extension == ".ROT" || extension == ".HRO") return true;
    DrawDialogBox(screen, load_dialog);
    screen.text({100, 220}, "Is this the continuation of a previous rotation? (Y/N)");
    return read_yes_or_no(screen, Escape::ignored) == Answer::yes;
}

// A continuation prefers the .rot file and falls back on .hro, unless .HRO was typed, which rules
// .rot out. With "town.rot" typed and just town.hro usable, the .hro file is taken.
std::optional<Path> matrix_file(const NamedStudy& named, bool continuation) {
    if (!continuation) return usable_file(named, ".unr");
    const std::optional<Path> rotated = usable_file(named, ".rot");
    return rotated && named.StudyExt != ".HRO" ? rotated : usable_file(named, ".hro");
}

void ask_factors_to_keep(Screen& screen, LoadedStudy& study) {
    const int count = study.matrix.FactorCount();
    DrawDialogBox(screen, load_dialog);
    screen.text_lines(100, {{200, fmt::format("This file contains {} factors...", count)},
                            {220, "How many factors to keep for rotation?"}});
    // The answer is the index of the last factor to keep, so a choice of 3 comes back as 2 and
    // columns 0, 1 and 2 stay. Loadings and flags must be cut by the same list, or the flags would
    // no longer match their factors.
    const std::vector<int> kept =
        first_factors(read_factor(screen, count, key_answer_place, Escape::ignored).value() + 1);
    Pause(screen);
    study.matrix.Loadings = study.matrix.Loadings.with_columns(kept);
    study.Flags = study.Flags.with_columns(kept);
}

/// Says that the file cannot be read, and empties the matrix.
void ReportFileErrors(Screen& screen, Workspace& work) {
    ShowMessage(screen, "There are errors in this file !", 1);
    work.study = {};
}

/// When there is no such file nothing changes, so a later save still goes to the study that is loaded.
void LoadFactorMatrix(Screen& screen, Workspace& work, const NamedStudy& named) {
    const bool continuation = is_continuation(screen, named.StudyExt);
    const std::optional<Path> file = matrix_file(named, continuation);
    if (!file) {
        ShowMessage(screen, "             File Not Found Error !!!", 2);
        return;
    }
    try {
        // The study is filled in a local variable, so if the window is closed during the question
        // about factors, the exception leaves the loaded study as it was.
        LoadedStudy study = read_study(work.disk, *file);
        if (!continuation) ask_factors_to_keep(screen, study);
        work.study = std::move(study);
        work.Modified = false;
        work.LogHeaderPending = true;
    } catch (const BadFile&) {
        ReportFileErrors(screen, work);
    }
}

/// In the order typed; none when the user discards the choice.
std::vector<int> ask_factors_to_save(Screen& screen, int count) {
    constexpr int width_of_choice = 4;
    DrawDialogBox(screen, usual_dialog);
    screen.text({55, 220}, "Which factors do you want to save (* for all; CR to accept; ESC to discard)?");
    TypedText typed{typed_answer_place};
    std::vector<int> factors;
    // Ends by itself once max_factors have been chosen, without waiting for Enter. An asterisk
    // replaces whatever was chosen before by all factors and ends the choice at once.
    while (count_of(factors) < max_factors) {
        const Key key = screen.read_key();
        if (key == Key::escape) return {};
        if (key == key_of('*')) factors = first_factors(count);
        if (key == key_of('*') || key == Key::enter) break;
        if (const std::optional<int> factor = factor_of(key, count)) {
            factors.push_back(*factor);
            // Each number is padded to four characters, "3" as well as "12", so that a backspace
            // can drop exactly one choice.
            append_chars(screen, typed, fmt::format("{:<{}}", *factor + 1, width_of_choice));
        } else if (key == Key::backspace && !factors.empty()) {
            factors.pop_back();
            DropLastChars(screen, typed, width_of_choice);
        }
    }
    Pause(screen);
    return factors;
}

}  // namespace

void AskStudyName(Screen& screen, Workspace& work) {
    // The mark is cleared before the load, so a study that fails to load is not tried again and
    // the next call asks for a name.
    if (std::exchange(work.LoadPending, false)) {
        LoadFactorMatrix(screen, work, work.pending);
        return;
    }
    show_question(screen, "Insert name of Tavelind study, ESC to discard");
    TypedText name{typed_answer_place};
    for (Key key = screen.read_key(); key != Key::enter; key = screen.read_key()) {
        if (key == Key::escape) return;
        edit_text(screen, name, key);
    }
    Pause(screen);
    LoadFactorMatrix(screen, work, SplitStudyName(name.text));
}

bool SaveFactorMatrix(Screen& screen, Workspace& work) {
    if (work.study.matrix.SortCount() == 0) return true;
    const std::vector<int> factors = ask_factors_to_save(screen, work.study.matrix.FactorCount());
    // Discarding, or accepting an empty choice, counts as success but leaves Modified as it was,
    // as does a failed write.
    if (factors.empty()) return true;
    if (!write_rotated_file(screen, work, factors)) return false;
    ShowMessage(screen, "             Matrix saved successfully", 2);
    work.Modified = false;
    return true;
}

}  // namespace tavelind
