#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "graphics/stroked_font.h"

namespace tavelind {

/// One of the 16 standard colours, by number. Those that the screens use have names.
enum class Colour : std::uint8_t { black = 0, blue = 1, red = 4, light_cyan = 11, light_magenta = 13, white = 15 };

/// A rectangle that includes both its corners.
struct Box {
    Point top_left;
    Point bottom_right;
};

/// The character size at which a font is drawn as it was designed. Sizes run from 1 to 10.
inline constexpr int natural_size = 4;

int text_width(std::string_view text, const StrokedFont& font, int size = natural_size);

/// The picture, one byte a pixel. Everything drawn is clipped at its edges.
class Canvas {
public:
    static constexpr int width = 640;
    static constexpr int height = 480;

    /// Row by row from the top.
    std::span<const Colour> pixels() const { return pixels_; }

    void pixel(Point at, Colour colour);
    void line(Point from, Point to, Colour colour);
    void rectangle(Box box, Colour colour);
    void bar(Box box, Colour colour);
    void circle(Point centre, int radius, Colour colour);

    /// `at` is the top left of the text.
    void text(Point at, std::string_view characters, Colour colour, const StrokedFont& font, int size = natural_size);

    /// The two arrows of the 8 x 8 bitmap font; `at` is the top left of the cell.
    enum class Arrow { up, down };
    void arrow(Point at, Arrow direction, Colour colour);

private:
    std::vector<Colour> pixels_ = std::vector<Colour>(std::size_t{width} * height, Colour::black);
};

}  // namespace tavelind
