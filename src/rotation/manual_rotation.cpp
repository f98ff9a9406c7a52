/*
 * Rotates factors by hand, either in the separate zenik program or in a text dialogue. In text
 * mode rdload brings the matrix into memory, rotate_pairs plots a pair and turns it in place until
 * the user stops, and wtload has the result flagged and written. One RotationLog serves all the
 * rounds of a run; it is saved after each turn and also tells wtload whether the matrix was
 * rotated. A log that could not be saved makes the run a failure even when the matrix was written.
 */
#include "rotation/manual_rotation.h"

#include "common/factor_matrix_file.h"
#include "common/rotation_log.h"
#include "common/text.h"
#include "platform/child_program.h"
#include "rotation/character_plot.h"
#include "rotation/flagging.h"
#include "rotation/loading_table.h"
#include "rotation/number_list.h"
#include "rotation/plane_rotation.h"
#include "shell/dialogue.h"

namespace tavelind {
namespace {

// Only an N declines; another answer launches the program. The prompt differs because after
// varimax the flags are still to be added.
bool wants_zenik(Console& console, RotationMode mode) {
    console.line();
    if (mode == RotationMode::by_hand) {
        console.say("Do you want to launch the new ZENIK program (Y/n)? ");
    } else {
        console.say_each({"Next, varimax factors will be displayed for additional rotations [optional] ",
                          "and for adding flags [required] - Do you wish to use the ",
                          "new ZENIK program for that (Y/n)? "});
    }
    return choice(console.read()) != 'N';
}

Channel choose_input(Console& console, RotationMode mode) {
    // After varimax the input is already settled, so nothing is asked. By hand, an answer other
    // than Y starts again from the unrotated factors.
    if (mode == RotationMode::after_varimax) return Channel::rotated;
    const bool continues = choice(console.ask("Is this a continuation of a previous rotation? (y/n): ")) == 'Y';
    return continues ? Channel::hand_rotation : Channel::unrotated;
}

/// Reads the loadings and flags of a factor matrix file; nothing when any of it cannot be used.
std::optional<Rotat4> rdload(Project& project, Channel channel) {
    RecordReader reader(project.read(channel));
    try {
        const StudyHeader header = read_header(reader);
        // The title is stored before the limits are checked, so the project keeps it even when the
        // rest of the file is refused. The reader moves through the file, so header, design and
        // loadings have to be read in this order.
        project.strings.prtitl = header.prtitl;
        reader.require_limits(factor_matrix_fits(header));
        const Design design = read_design(reader);
        auto [loadings, flags] = read_flagged_loadings<float>(reader, header.nsorts, header.leading_count);
        return Rotat4{header, design, std::move(loadings), std::move(flags)};
    } catch (const BadFile&) {
        return std::nullopt;
    }
}

std::optional<std::vector<int>> ask_sorts_to_plot(Console& console, int nsorts) {
    while (true) {
        std::string answer = console.ask("Please enter your choice of variables (* for all): ");
        if (is_blank(answer)) return std::nullopt;
        // An answer that begins with a character below "0", such as a comma or a space, selects
        // all sorts, since inline_ reads the star as the whole range. The cast keeps bytes above
        // 127, which may be negative as char, from counting as such a character.
        if (static_cast<unsigned char>(answer[0]) < '0') answer[0] = '*';
        std::vector<int> sorts = inline_(answer, nsorts);
        // An answer without numbers, such as "abc", gives an empty list. That passes the check,
        // and the plot then shows only its axes.
        if (all_in_range(sorts, nsorts)) return sorts;
        say_out_of_range(console);
    }
}

/// Reads the input for a plot: the pair, the sorts and the style. False when the user is done.
bool rdinp(Console& console, const Rotat4& matrix, Rotat3& pair, Rotat5& plotted) {
    const std::string answer = console.ask("Please enter your choice of factors (two only): ");
    const std::optional<std::vector<int>> factors = first_numbers(answer, 2);
    if (!digit(answer) || !factors || !all_in_range(*factors, matrix.nfac())) return false;
    // The first number goes on the vertical axis and the second on the horizontal one. The same
    // factor twice is accepted here; rotate decides which angles it can take.
    pair = {factors->front(), factors->back()};

    const std::optional<std::vector<int>> sorts = ask_sorts_to_plot(console, matrix.nsorts());
    if (!sorts) return false;
    console.say("Please enter choice of graph representation");
    const char style = choice(console.ask("1 -- using stars, 2 -- using numbers: "));
    plotted = {*sorts, style == '1' || style == '*'};
    // A blank style ends the dialogue although the pair and the sorts are already filled in, so
    // the caller must not use them after false. Styles other than 1 and the star give numbers.
    return style != ' ';
}

/// Reads an angle in degrees. Whatever is not a finite number is 0, which ends the rotation of the pair.
float rdangl(Console& console) {
    console.say(" ");
    const std::string answer = console.ask("Please enter rotation angle: ");
    const std::vector<std::string_view> items = list_items(answer);
    return items.empty() ? 0 : parse_real<float>(items.front(), Dialect::strict).value_or(0);
}

/// The rotations of one run. The first one replaces the log of an earlier run, and each is saved at once.
class RotationLog {
public:
    void add(const Project& project, Console& console, Rotat3 pair, float degrees) {
        lines_ += rotation_log_line(pair.ifa, pair.ifb, degrees);
        // Each save writes all the lines so far, not just the new one. A later save that works
        // therefore makes up for an earlier one that failed, which is why the flag is overwritten
        // and not combined with its old value.
        is_saved_ = attempt(console, [&] { project.save(Channel::rotation_log, rotation_log_header() + lines_); });
    }

    bool has_entries() const { return !lines_.empty(); }
    bool is_saved() const { return is_saved_; }

private:
    std::string lines_;
    // True from the start, because a run without rotations has no log to lose and must not fail on
    // that account.
    bool is_saved_ = true;
};

/// Shows the table and turns the pair that the user picks, again and again until no pair is picked.
void rotate_pairs(const Project& project, Console& console, Rotat4& matrix, RotationLog& log) {
    Rotat3 pair;
    Rotat5 plotted;
    seedat(console, matrix);
    while (rdinp(console, matrix, pair, plotted)) {
        while (true) {
            // The canvas is built anew for each angle, since the turn has moved the sorts and old
            // marks would remain.
            Rotat2 canvas = ingrph(pair);
            ldgrph(canvas, matrix.loadin, pair, plotted);
            shogrh(console, canvas);
            const float degrees = rdangl(console);
            // Zero leaves only this pair: the table is shown again and the next pair is asked for.
            if (degrees == 0) break;
            if (rotate(matrix.loadin, pair, degrees)) {
                log.add(project, console, pair, degrees);
            } else {
                console.say("Not rotated: a factor paired with itself takes only multiples of 90 degrees.");
            }
        }
        seedat(console, matrix);
    }
}

Outcome rotate_in_text_mode(Project& project, Console& console, RotationMode mode) {
    const Channel input = choose_input(console, mode);
    std::optional<Rotat4> matrix = rdload(project, input);
    // The cast carries over the bare number, so MissingInput has to number its inputs as Channel
    // does.
    if (!matrix) return inerr(console, static_cast<MissingInput>(input));

    RotationLog log;
    // After varimax the table comes first and rotating is optional. By hand, the first round
    // starts without asking.
    if (mode == RotationMode::after_varimax) {
        seedat(console, *matrix);
    } else {
        rotate_pairs(project, console, *matrix, log);
    }
    while (choice(console.ask("More rotating? (y/N): ")) == 'Y') rotate_pairs(project, console, *matrix, log);
    const Outcome written = wtload(project, console, *matrix, log.has_entries());
    // The matrix is written even when the log was not saved, so that the rotated loadings are not
    // lost with it.
    return log.is_saved() ? written : Outcome::failure;
}

}  // namespace

Outcome qrotat(Project& project, Console& console, RotationMode mode, const Path& prgdir) {
    const Path zenik = prgdir / "zenik";
    // The question is asked only when the program is there; otherwise text mode starts at once.
    if (!is_file(zenik) || !wants_zenik(console, mode)) return rotate_in_text_mode(project, console, mode);
    const std::string study = project.strings.prname + (mode == RotationMode::after_varimax ? ".rot" : "");
    return run_child(zenik, {study, "/qs"}) ? Outcome::success : Outcome::failure;
}

}  // namespace tavelind
