#pragma once

// Text is single bytes. The blank is the only padding and the only separator; a tab is an ordinary character.

#include <string>
#include <string_view>
#include <vector>

namespace tavelind {

/// Position of the last non-blank character, counted from 1; 1 for a text without one.
int length(std::string_view text);

/// Position, counted from 1, at which `search` last occurs in the text; 0 when it does not.
int lindex(std::string_view text, std::string_view search);

/// The capital of a letter a to z; any other character as it is.
char upchar(char character);

/// The number of blank-separated words.
int nwords(std::string_view text);

/// Whether the text begins with a digit.
bool digit(std::string_view text);

bool is_blank(std::string_view text);
std::string upper_case(std::string_view text);
std::string without_trailing_blanks(std::string_view text);
std::string without_leading_blanks(std::string_view text);
std::string without_outer_blanks(std::string_view text);

/// The runs of characters between separators.
std::vector<std::string_view> words(std::string_view text, std::string_view separators = " ");

std::string blanks(int count);
std::string repeated(std::string_view text, int times);

/// The text cut, or padded with blanks, to exactly this width.
std::string text_field(std::string_view text, int width);

}  // namespace tavelind
