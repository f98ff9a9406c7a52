#pragma once

#include <ctime>

namespace tavelind {

/// The local date and time, read anew at every call.
std::tm local_time();

}  // namespace tavelind
