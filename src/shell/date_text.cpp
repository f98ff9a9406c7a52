/*
 * Formats a given time with fmt; %e pads one-digit days with a blank.
 */
#include "shell/date_text.h"

#include <fmt/chrono.h>

namespace tavelind {

std::string ssdate(const std::tm& when) { return fmt::format("{:%b %e %y}", when); }

std::string sstime(const std::tm& when) { return fmt::format("{:%H:%M:%S}", when); }

}  // namespace tavelind
