/*
 * Reads typed lists of sort or factor numbers and checks their range. inline_ takes one character
 * at a time and keeps a pending number and a pending range start, which a separator or a star
 * turns into entries.
 */
#include "rotation/number_list.h"

#include <algorithm>

#include "common/limits.h"
#include "common/text.h"

namespace tavelind {

std::vector<int> inline_(std::string_view answer, int maximum) {
    constexpr int line_width = 80;
    constexpr int too_long = 1000;
    constexpr int none = -1;
    std::vector<int> arr;
    int number = none;
    int range_start = none;
    const auto append_up_to = [&](int last, int first_without_range) {
        for (int n = range_start == none ? first_without_range : range_start; n <= last; ++n) arr.push_back(n);
        range_start = none;
    };
    // Padding to the full width supplies the blank that closes a last number. In "1-3, 7" the dash
    // stores 1 as the start, the comma adds 1, 2 and 3, and the padding adds 7.
    for (const char col : text_field(answer, line_width)) {
        if (digit({&col, 1})) {
            // The cap also keeps a long run of digits from overflowing the int.
            number = std::min(std::max(number, 0) * 10 + (col - '0'), too_long);
        } else if (col == '-') {
            range_start = std::max(number, 0);
            number = none;
        } else if (col == '*') {
            append_up_to(maximum, 1);
        } else if ((col == ' ' || col == ',') && number != none) {
            append_up_to(number, number);
            number = none;
        }
    }
    return arr;
}

bool all_in_range(const std::vector<int>& numbers, int maximum) {
    // An empty list passes.
    return std::all_of(numbers.begin(), numbers.end(), [maximum](int number) { return in_range(number, 1, maximum); });
}

void say_out_of_range(Console& console) { console.say("Number entered is out of range. "); }

}  // namespace tavelind
