#pragma once

#include <string>

#include "platform/clock.h"

namespace tavelind {

/// The date in nine characters, as "Jan  5 26".
std::string ssdate(const std::tm& when = local_time());

/// The time in eight characters, as "09:05:30".
std::string sstime(const std::tm& when = local_time());

}  // namespace tavelind
