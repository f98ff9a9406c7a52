#pragma once

#include <array>
#include <vector>

namespace tavelind {

/// Pixels from the left and from the top.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

/// A character as lines through points, which are measured from the top left of its cell at character size 4.
struct Glyph {
    int advance = 0;
    std::vector<std::vector<Point>> strokes;
};

/// A glyph for every byte.
struct StrokedFont {
    std::array<Glyph, 256> glyphs;

    const Glyph& glyph(char character) const { return glyphs[static_cast<unsigned char>(character)]; }
    Glyph& glyph(char character) { return glyphs[static_cast<unsigned char>(character)]; }
};

}  // namespace tavelind
