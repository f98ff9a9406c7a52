#pragma once

#include <string_view>

#include "graphics/stroked_font.h"

namespace tavelind {

/// The font files that are built into the program.
extern const std::string_view hershey_gothic;
extern const std::string_view hershey_sans_serif;
extern const std::string_view hershey_triplex;

/// Reads a Hershey font file with one line for each character from the blank on. Throws GraphicsError.
StrokedFont read_hershey_font(std::string_view data);

}  // namespace tavelind
