#pragma once

// What the routines of the main program share when they talk to the researcher.

#include <optional>
#include <string_view>
#include <vector>

#include "shell/project.h"

namespace tavelind {

/// The first character of an answer as a capital; a blank for an empty answer.
char choice(std::string_view answer);

/// The whole number that the word is, with an optional sign.
std::optional<int> whole_number(std::string_view word);

/// The words of an answer that blanks or commas separate.
std::vector<std::string_view> list_items(std::string_view answer);

/// All the words as whole numbers, or nothing when one of them is none.
std::optional<std::vector<int>> whole_numbers(const std::vector<std::string_view>& items);

/// The first `count` numbers of an answer, whatever follows them.
std::optional<std::vector<int>> first_numbers(std::string_view answer, int count);

/// The first number of an answer.
std::optional<int> first_number(std::string_view answer);

/// The count in the first three characters of an answer that begins with a digit.
std::optional<int> short_count(std::string_view answer);

/// Which input a routine could not use. The values are the channel numbers of the files.
enum class MissingInput {
    hand_rotation = 3,
    correlations = 12,
    unrotated = 13,
    rotated = 14,
    raw_data = 16,
    letters_in_raw_data = 161,
};

/// Input error: says which input is missing and waits for Enter. The routine has then failed.
Outcome inerr(Console& console, MissingInput code);

/// For a routine whose save has failed. True when it should go back to its dialogue, because it holds typed text and
/// the user can try again. When the input has ended that text is lost, and the program ends as a failure.
bool may_retry_save(const Project& project, Console& console, bool holds_typed_text, std::string_view how_to_retry);

}  // namespace tavelind
