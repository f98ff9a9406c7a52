#pragma once

#include "graphics/stroked_font.h"

namespace tavelind {

/// The degree sign of code page 437.
inline constexpr char degree_sign = '\xF8';

/// The font of all screens: printable ASCII and the degree sign, and a box for every other byte. At size 4 a glyph is
/// at most 6 pixels wide and lies 3 to 9 pixels below the text's y. Digits, signs and the blank have one width.
StrokedFont small_font();

}  // namespace tavelind
