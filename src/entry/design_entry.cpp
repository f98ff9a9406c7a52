/*
 * Asks at the console for the shape of a study: the number of statements, the column range, then
 * the pile sizes. The answers go straight into the caller's study, and the pile question needs the
 * column range to be set before it. Once the questions are answered, the piles are checked against
 * the number of statements and against their own mirror image. The result tells the caller whether
 * to go on, ask again or give up.
 */
#include "entry/design_entry.h"

#include <algorithm>

#include "common/sums.h"
#include "common/text.h"
#include "shell/dialogue.h"

namespace tavelind {
namespace {

/// Asks until the answer is in range. One that does not begin like a number of that range cancels.
std::optional<int> ask_number(Console& console, std::string_view question, int least, int most) {
    while (!console.ended()) {
        console.line();
        const std::string answer = console.ask(question);
        if (is_blank(answer)) continue;
        // A leading minus sign is read as a number just where least is negative. The questions
        // about statements and the rightmost column start at 3 and 1, so "-5" cancels there.
        if (!digit(answer) && !(least < 0 && answer.starts_with('-'))) break;
        const std::optional<int> number = first_number(answer);
        if (number && in_range(*number, least, most)) return number;
    }
    return std::nullopt;
}

bool ask_pile_sizes(Console& console, Design& design) {
    while (!console.ended()) {
        console.line();
        console.line(" Enter the Number of Rows for each Column from" + integer_field(design.lo, 3) + " to" +
                     integer_field(design.hi, 3) + ".");
        console.line("  For Example:  2 3 3 4 4 4 3 3 2 : ");
        const std::string answer = console.read();
        if (is_blank(answer)) continue;
        if (!digit(answer)) break;
        // The ranges for lo and hi overlap, so 11 and 1 can both be accepted; the lower bound
        // keeps the count from going negative.
        const std::optional<std::vector<int>> sizes = first_numbers(answer, std::max(0, design.columns()));
        if (!sizes) continue;
        if (std::all_of(sizes->begin(), sizes->end(), [](int size) { return in_range(size, 0, max_pile_size); })) {
            // The piles are filled from lo upward, and only after the full list has passed, so a
            // refused answer leaves the design as it was.
            std::copy(sizes->begin(), sizes->end(), &design.pile(design.lo));
            return true;
        }
        console.line();
        console.say("Pile size must not exceed 50!");
        console.line();
    }
    return false;
}

bool ask_design(Console& console, Study& study) {
    const std::optional<int> nstat = ask_number(console, "How many q statements are there? ", 3, max_statements);
    if (!nstat) return false;
    const std::optional<int> lo = ask_number(console, "Enter the leftmost column value (e.g. -5): ", lowest_column, 11);
    if (!lo) return false;
    const std::optional<int> hi = ask_number(console, "Enter the rightmost column value (e.g. 5): ", 1, highest_column);
    if (!hi) return false;
    study.nstat = *nstat;
    study.design = {*lo, *hi};
    return ask_pile_sizes(console, study.design);
}

/// The middle is truncated toward zero, so an even design that leans to the right has its two innermost piles
/// left uncompared. Stored studies rely on that.
bool is_symmetric(const Design& design) {
    // From -2 to 3 the middle is 1 / 2 = 0, so two pairs are compared and columns 0 and 1 are not.
    // From -3 to 2 it is -1 / 2 = 0, and three pairs cover the six columns.
    const int middle = (design.lo + design.hi) / 2;
    for (int k = 0; k < middle - design.lo; ++k) {
        if (design.pile(design.lo + k) != design.pile(design.hi - k)) return false;
    }
    return true;
}

bool check_design(Console& console, const Study& study) {
    // An even number of columns is only warned about; the sum and the symmetry decide.
    if (study.design.columns() % 2 == 0) {
        console.line();
        console.say("WARNING: The design is not balanced");
        console.line();
    }
    if (sum_of(study.design.piles()) != study.nstat) {
        console.say(" The design does not match the number of statements");
        return false;
    }
    if (!is_symmetric(study.design)) {
        console.say(" The design is not balanced");
        return false;
    }
    return true;
}

}  // namespace

DesignEntry init(Console& console, Study& study) {
    const bool complete = ask_design(console, study);
    if (complete && check_design(console, study)) return DesignEntry::accepted;
    console.say(" The entire design will have to be re-entered.");
    console.ask(" Press <ENTER> to continue. ");
    return complete ? DesignEntry::rejected : DesignEntry::cancelled;
}

}  // namespace tavelind
