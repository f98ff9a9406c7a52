#pragma once

// The rotation log (.qan), which is written for the researcher and read by no program. Every function gives whole
// lines; factors are numbered from 1, the one on the vertical axis first.

#include <ctime>
#include <string>

namespace tavelind {

/// As the main program writes it, in fixed columns.
std::string rotation_log_header();
std::string rotation_log_line(int vertical, int horizontal, float degrees);

/// As zenik writes it, with a time stamp and numbers as wide as they are.
std::string zenik_log_header(const std::tm& now);
std::string zenik_log_line(int vertical, int horizontal, int degrees);

}  // namespace tavelind
