/*
 * Turns typed answers into letters and numbers, and holds the messages that routines share when an
 * input or a save fails. The number readers build on one another: list_items splits, whole_number
 * converts one word, and the others combine the two. A word that is no number gives nothing rather
 * than a partial result.
 */
#include "shell/dialogue.h"

#include <fmt/core.h>

#include "common/matrix.h"
#include "common/number_fields.h"
#include "common/text.h"
#include "platform/program_end.h"

namespace tavelind {

char choice(std::string_view answer) { return answer.empty() ? ' ' : upchar(answer[0]); }

std::optional<int> whole_number(std::string_view word) { return parse_integer(word, Dialect::strict); }

std::vector<std::string_view> list_items(std::string_view answer) { return words(answer, " ,"); }

std::optional<std::vector<int>> whole_numbers(const std::vector<std::string_view>& items) {
    std::vector<int> numbers;
    for (const std::string_view item : items) {
        const std::optional<int> number = whole_number(item);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// Items after the first count are dropped before the conversion: with count 2, "1 2 x" gives 1 and
// 2, but "1" gives nothing.
std::optional<std::vector<int>> first_numbers(std::string_view answer, int count) {
    std::vector<std::string_view> items = list_items(answer);
    if (count_of(items) < count) return std::nullopt;
    items.resize(count);
    return whole_numbers(items);
}

std::optional<int> first_number(std::string_view answer) {
    const std::vector<std::string_view> items = list_items(answer);
    return items.empty() ? std::nullopt : whole_number(items.front());
}

// The cut comes before the split: "12 factors" gives 12, "5,7" gives 5, and "1234" gives 123.
std::optional<int> short_count(std::string_view answer) {
    return digit(answer) ? first_number(answer.substr(0, 3)) : std::nullopt;
}

Outcome inerr(Console& console, MissingInput code) {
    console.say("INPUT FILE NOT FOUND (or too few records).");
    switch (code) {
        case MissingInput::hand_rotation:
            console.say("No previous rotation on record.");
            break;
        case MissingInput::raw_data:
            console.say("No rawdata file (.dat) - you must run ZODOVU routine.");
            break;
        case MissingInput::letters_in_raw_data:
            console.say("Error in rawdata file (.dat) - alphabetical data in  numeric field");
            break;
        case MissingInput::correlations:
            console.say("No corrout - you must run correlation.");
            break;
        case MissingInput::unrotated:
            console.say("You must run DIVAD (min. 2 factors!) or VUDU first.");
            break;
        case MissingInput::rotated:
            break;
    }
    console.say(" ");
    console.ask("Press <ENTER> to continue ");
    return Outcome::failure;
}

// Without typed text there is nothing to lose, so the end of the input is not even looked at. With
// it, exitpr throws at the end of the input, which keeps a caller from retrying for ever with no
// answers left.
bool may_retry_save(const Project& project, Console& console, bool holds_typed_text, std::string_view how_to_retry) {
    if (!holds_typed_text) return false;
    if (console.ended()) exitpr(project, console, status_failure);
    console.say(fmt::format("What you typed is still in memory. Remove the cause, then enter {} again.", how_to_retry));
    return true;
}

}  // namespace tavelind
