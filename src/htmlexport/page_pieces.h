#pragma once

// The pieces of HTML that both programs write. Functions that give a std::string give whole lines.

#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>

#include "htmlexport/export_input.h"

namespace tavelind {

inline constexpr std::string_view MetaLine = "<meta http-equiv='Content-Type' content='text/html;charset=iso-8859-1'>";
inline constexpr std::string_view FontSmall = "<font size=1 face=arial>";
inline constexpr std::string_view FontMedium = "<font size=2 face=arial>";
inline constexpr std::string_view FontLarge = "<font size=3 face=arial>";

std::string lines(std::initializer_list<std::string_view> texts);

/// From the start of a page to its body tag.
std::string page_head(std::string_view title);

/// The heading and the table of a sort, counted from 0: a row for each column value, the highest first.
std::string sort_section(const ExportedStudy& study, int sort);

/// The end of a page, with the time at which the program started.
std::string footer_block(const std::tm& start);

/// The first line of a program's banner.
void show_program_name(Console& console, std::string_view program);

}  // namespace tavelind
