/*
 * Finishes a text-mode rotation: the user flags the defining sorts and picks factors, and wtload
 * writes these to two files. The flags live in the loadx of the matrix, which getx changes in
 * place and from which the output columns are cut afterwards, so flagging has to come before the
 * choice of factors. Numbers are typed from 1 and become indexes from 0 only after a range check.
 * A failed save does not stop the dialogue, but it makes the outcome a failure.
 */
#include "rotation/flagging.h"

#include "common/factor_matrix_file.h"
#include "common/text.h"
#include "rotation/loading_table.h"
#include "rotation/number_list.h"
#include "rotation/pre_flags.h"
#include "shell/dialogue.h"

namespace tavelind {
namespace {

/// Nothing when the answer is no list of numbers, which leaves the flags as they are.
std::optional<std::vector<int>> ask_sorts_to_flag(Console& console, int nsorts) {
    while (true) {
        console.say_each(
            {"Enter the numbers of the sorts to be flagged,", "one at a time, separated by spaces (e.g. 3 4 8)"});
        console.line();
        const std::string answer = console.read();
        if (!digit(answer)) return std::nullopt;
        std::optional<std::vector<int>> flags = whole_numbers(list_items(answer));
        if (!flags || all_in_range(*flags, nsorts)) return flags;
        say_out_of_range(console);
    }
}

// The list replaces the flags of the factor, so a sort that is left out loses its flag. The
// numbers must have passed the range check: factor 2 with sorts 3 and 8 marks rows 2 and 7 of
// column 1.
void replace_flags(Matrix<char>& loadx, int factor, const std::vector<int>& sorts) {
    for (int i = 0; i < loadx.rows(); ++i) loadx(i, factor - 1) = ' ';
    for (const int sort : sorts) loadx(sort - 1, factor - 1) = defining_flag;
}

/// Gets the X marks: the flagging dialogue.
void getx(Console& console, Rotat4& matrix) {
    console.say_each({"The next step associates individual sorts with factors ",
                      "(required before executing the RIDIVAVO module). "});
    console.line();
    console.say("Do you wish to flag factors? --Enter a null return to accept or ");
    const char start =
        choice(console.ask("n to bypass or p to start out with a set of program-generated factor flags"));
    if (start == 'N') return;
    // This discards the flags that the matrix came with. An answer other than N or P keeps them as
    // the starting point.
    if (start == 'P') matrix.loadx = preflg(matrix.loadin, matrix.header.nstat);
    while (true) {
        seedat(console, matrix);
        console.say_each({"Enter the number of the factor for (re-)flagging",
                          "                        (Enter a null return when you",
                          "                         are finished marking factors): "});
        const std::string answer = console.read().substr(0, 5);
        if (!digit(answer)) return;
        // Without a usable number the factor becomes 0, which the range check below refuses, so
        // the question is asked again.
        const int factor = first_number(answer).value_or(0);
        if (!in_range(factor, 1, matrix.nfac())) {
            say_out_of_range(console);
        } else if (const std::optional<std::vector<int>> sorts = ask_sorts_to_flag(console, matrix.nsorts())) {
            replace_flags(matrix.loadx, factor, *sorts);
        }
    }
}

/// The columns to write, counted from 0; none when the user wants nothing written.
std::vector<int> ask_output_columns(Console& console, const Rotat4& matrix) {
    while (true) {
        console.say("Which factors would you like to write out?  (put them");
        const std::string answer = console.ask("  in the order you want them in the output file): ");
        if (is_blank(answer)) return {};
        // An answer such as "abc" gives an empty list. all_in_range accepts that, so emptiness is
        // tested separately below; returned as it is, it would mean that nothing is to be written.
        std::vector<int> facarr = inline_(answer, matrix.nfac());
        if (count_of(facarr) > max_factors) {
            console.say("You cannot output more than 8 factors!");
            console.ask("Hit <ENTER> to continue.");
            seedat(console, matrix);
        } else if (facarr.empty() || !all_in_range(facarr, matrix.nfac())) {
            say_out_of_range(console);
        } else {
            // The order typed is kept, and so are repeats: "3 1" becomes 2 and 0.
            for (int& factor : facarr) --factor;
            return facarr;
        }
    }
}

}  // namespace

Outcome wtload(const Project& project, Console& console, Rotat4& matrix, bool rotated) {
    // When one of the two files cannot be written, the other may still keep the user's work.
    bool all_saved = true;
    const auto save = [&](Channel channel, const std::string& text) {
        if (!attempt(console, [&] { project.save(channel, text); })) all_saved = false;
    };
    // Saved before any question is asked, so that the whole rotated matrix is on file even when
    // the user then picks no factors.
    if (rotated) {
        save(Channel::hand_rotation, format_factor_matrix(matrix.header, matrix.design, matrix.loadin, matrix.loadx));
    }
    getx(console, matrix);
    if (const std::vector<int> columns = ask_output_columns(console, matrix); !columns.empty()) {
        const std::string text = format_factor_matrix(matrix.header, matrix.design, matrix.loadin.with_columns(columns),
                                                      matrix.loadx.with_columns(columns));
        save(Channel::rotated, text);
        // The picked factors take the place of the whole matrix saved above, so a continued
        // rotation starts from them and their new flags.
        save(Channel::hand_rotation, text);
    }
    return all_saved ? Outcome::success : Outcome::failure;
}

}  // namespace tavelind
