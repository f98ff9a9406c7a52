/*
 * Supplies two fixed texts about the program as constants known at compile time.
 */
#pragma once

#include <string_view>

namespace tavelind {

inline constexpr std::string_view home_page = "https://tavelind.example/brevant/";
inline constexpr std::string_view authors = "the Tavelind developers";

}  // namespace tavelind
