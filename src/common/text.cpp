/*
 * Offers the text helpers that the fixed-column code builds on. Positions count from 1, and 0
 * stands for not found, so position_from_one converts every index that is handed out as a
 * position. The trimming functions rest on is_blank and length.
 */
#include "common/text.h"

#include <algorithm>

namespace tavelind {
namespace {

constexpr std::size_t none = std::string_view::npos;

int position_from_one(std::size_t index) { return index == none ? 0 : static_cast<int>(index) + 1; }

}  // namespace

int length(std::string_view text) { return std::max(1, position_from_one(text.find_last_not_of(' '))); }

// An empty search text is found just past the end, so the result is then the size plus 1.
int lindex(std::string_view text, std::string_view search) { return position_from_one(text.rfind(search)); }

char upchar(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

int nwords(std::string_view text) { return static_cast<int>(words(text).size()); }

bool digit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == none; }

std::string upper_case(std::string_view text) {
    std::string capitals(text);
    std::transform(capitals.begin(), capitals.end(), capitals.begin(), upchar);
    return capitals;
}

std::string without_trailing_blanks(std::string_view text) {
    // The test is needed because length gives 1 for a blank text, which would leave one blank
    // standing.
    return is_blank(text) ? "" : std::string(text.substr(0, length(text)));
}

std::string without_leading_blanks(std::string_view text) {
    return is_blank(text) ? "" : std::string(text.substr(text.find_first_not_of(' ')));
}

std::string without_outer_blanks(std::string_view text) {
    return without_leading_blanks(without_trailing_blanks(text));
}

// The results are views into the text, which must outlive them. Each character of separators
// separates by itself, and runs of them yield no empty words.
std::vector<std::string_view> words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> found;
    for (std::size_t start = text.find_first_not_of(separators); start != none;) {
        // The last word has no separator after it, so its end is the size of the text.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return found;
}

std::string blanks(int count) { return std::string(std::max(count, 0), ' '); }

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

std::string text_field(std::string_view text, int width) {
    // substr shortens a long text and resize pads a short one. The width must not be negative, as
    // it is converted to an unsigned size.
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

}  // namespace tavelind
