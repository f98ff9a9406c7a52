#pragma once

#include <string_view>
#include <vector>

#include "platform/console.h"

namespace tavelind {

/// The numbers of an input line such as "1-3, 7" or "4-*", in the order typed; "*" stands for everything up to
/// `maximum`. Only blanks and commas separate, other characters are skipped, and a number that column 80 does not
/// close is dropped. A range without a lower end starts at 0 and a number of more than three digits reads as 1000, so
/// that neither passes for a sort or a factor. (The underscore keeps the name from being a keyword.)
std::vector<int> inline_(std::string_view answer, int maximum);

/// Whether all the numbers lie between 1 and `maximum`.
bool all_in_range(const std::vector<int>& numbers, int maximum);

void say_out_of_range(Console& console);

}  // namespace tavelind
