/*
 * Carries on the console dialogues that fill, check and correct the grid of one sort. A first pass
 * fills the columns from left to right. Verification then either lists the faults or turns the
 * grid into a column value per statement, and a correction replaces one column whole. Columns
 * typed at first and columns typed again go through the same question, so both obey the same
 * limits. The loop between verifying and correcting belongs to the caller.
 */
#include "entry/sort_entry.h"

#include <algorithm>

#include "common/sums.h"
#include "common/text.h"
#include "shell/dialogue.h"

namespace tavelind {
namespace {

std::string subject(int number, const std::string& sortid) {
    return "Subject" + integer_field(number, 3) + ' ' + sortid;
}

std::optional<std::vector<int>> statement_numbers(std::string_view answer) {
    // Counting comes before conversion, so a typed pile cannot have more than max_pile_size cells.
    // Zero is let through as an empty cell, while a negative number makes the whole answer
    // invalid.
    if (nwords(answer) > max_pile_size) return std::nullopt;
    std::optional<std::vector<int>> numbers = whole_numbers(words(answer));
    if (numbers && std::any_of(numbers->begin(), numbers->end(), [](int n) { return n < 0; })) return std::nullopt;
    return numbers;
}

/// Asks for the statements of one column until the answer is valid; an empty answer is an empty pile. Nothing for an
/// answer that does not begin with a digit, and when the input has ended.
std::optional<std::vector<int>> ask_pile(Console& console, const std::string& prompt) {
    while (true) {
        console.line(prompt);
        const std::string answer = console.read();
        // The end of input is tested first, because a blank answer would otherwise pass for an
        // empty pile. An answer such as "-1 5" gives up because of its first character, whereas "5
        // -1" gets as far as the number check and is asked again.
        if (console.ended() || (!is_blank(answer) && !digit(answer))) return std::nullopt;
        if (std::optional<std::vector<int>> numbers = statement_numbers(answer)) return numbers;
        console.say(" Last input was invalid, repeating . . .");
    }
}

void list_faults(Console& console, const SortFaults& faults, int nstat) {
    const auto list = [&](const std::vector<int>& numbers, const auto&... title) {
        if (numbers.empty()) return;
        console.say(title...);
        console.line(blanks(3) + integer_fields(numbers, 5));
    };
    list(faults.dupl, "The following statements have been entered more than once.");
    list(faults.zero, "The following statements have not been entered");
    list(faults.toobig, "These statements are larger than", nstat);
    console.say_each({"The sort must be re-entered.  Look at the problems above",
                      " and decide what column you want to modify first."});
}

std::optional<int> ask_column(Console& console, const Design& design) {
    while (!console.ended()) {
        const std::string answer = console.ask("Give the value of the column you want to change: ");
        if (is_blank(answer)) continue;
        if (!digit(answer) && !answer.starts_with('-')) break;
        const std::optional<int> value = first_number(answer);
        if (value && in_range(*value, design.lo, design.hi)) return value;
    }
    return std::nullopt;
}

void show_column(Console& console, int value, std::span<const int> cells) {
    constexpr std::size_t per_line = 10;
    console.line(" The current values for column " + integer_field(value, 2) + " are:");
    // The body runs once even for an empty pile. A pile of 23 prints 10, 10 and 3 numbers.
    do {
        const std::size_t count = std::min(per_line, cells.size());
        console.line(integer_fields(cells.first(count), 5));
        cells = cells.subspan(count);
    } while (!cells.empty());
}

}  // namespace

bool firstm(Console& console, const Design& design, int number, std::string& sortid, SortGrid& grid) {
    constexpr int columns_between_reminders = 7;
    console.line();
    console.line(" Enter identification code for subject no." + integer_field(number, 3));
    console.line(" (A case label consisting of max. 8 characters) ");
    sortid = text_field(console.read(), sort_id_width);
    if (console.ended()) return false;
    console.line();
    console.line(" Enter the Sort Values for " + subject(number, sortid));
    console.line();
    for (int value = design.lo; value <= design.hi; ++value) {
        // With lo at -5 the first reminder comes before column 1, the seventh.
        if ((value - design.lo + 1) % columns_between_reminders == 0) {
            console.line(" (Continuation of " + subject(number, sortid) + ")");
            console.line();
        }
        const std::optional<std::vector<int>> pile =
            ask_pile(console, " Enter the Statement Numbers, Separated by Spaces, \n   for Column" +
                                  integer_field(value, 3) + ": ");
        if (!pile) return false;
        grid.column(value) = *pile;
    }
    // A sort whose columns were all left empty counts as abandoned.
    return grid.ibgcol() > 0;
}

bool verif(Console& console, const SortGrid& grid, int nstat, int number, Sort& sort) {
    if (const SortFaults faults = find_faults(grid, nstat); faults.any()) {
        list_faults(console, faults, nstat);
        return false;
    }
    // Needs a grid without faults, since statement numbers become indexes here. The sort is
    // written before the user is asked, so answering Y and then giving up still leaves these
    // values in it.
    sort.qout = grid.column_values(nstat);
    const auto sum = static_cast<float>(sum_of(sort.qout));
    console.line(" The Sum is" + fixed_field(sum, 7, 2) + ",  and the Mean is" +
                 fixed_field(sum / static_cast<float>(nstat), 6, 2) + ",  for " + subject(number, sort.sortid));
    return choice(console.ask("The Sort is OK, Do You Want to Change It Anyway? (y/N): ")) != 'Y';
}

bool redo(Console& console, const Design& design, SortGrid& grid) {
    const std::optional<int> value = ask_column(console, design);
    if (!value) return false;
    show_column(console, *value, grid.column(*value));
    // Without a valid pile the column stays as it was, and unless the input has ended the caller
    // verifies the grid again.
    if (const auto pile = ask_pile(console, " Enter all of the new values, even ones that were good: \n")) {
        grid.column(*value) = *pile;
    }
    return !console.ended();
}

// The number must be from 1 to the count of sorts. Erasing invalidates references to this sort and
// to the later ones.
void delone(Study& study, int number) { study.sorts.erase(study.sorts.begin() + (number - 1)); }

}  // namespace tavelind
