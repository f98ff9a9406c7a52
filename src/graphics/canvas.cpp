/*
 * Draws lines, boxes, circles, text and arrows into the canvas's array of colours. Outlines,
 * strokes and arrows are all built from line(), which sets its points through pixel(), where
 * clipping happens. Only bar() writes whole runs directly and therefore clips for itself. Text is
 * scaled point by point from the font's design.
 */
#include "graphics/canvas.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tavelind {
namespace {

/// A length of a font's design at a character size, rounded to whole pixels.
int scaled(int length, int size) {
    // One entry for each size from 1 to 10, where 12 leaves a length as it is; at() throws for
    // other sizes. A length of 10 at size 1 gives (70 + 6) / 12 = 6.
    constexpr std::array twelfths{7, 8, 9, 12, 16, 20, 24, 30, 36, 48};
    return (length * twelfths.at(size - 1) + 6) / 12;
}

}  // namespace

int text_width(std::string_view text, const StrokedFont& font, int size) {
    int width = 0;
    // Each advance is rounded by itself, as in Canvas::text, so the sum matches where the drawn
    // text ends.
    for (const char character : text) width += scaled(font.glyph(character).advance, size);
    return width;
}

void Canvas::pixel(Point at, Colour colour) {
    // Without the test on x, a point just past the right edge would land at the start of the next
    // row.
    if (at.x >= 0 && at.x < width && at.y >= 0 && at.y < height) pixels_[at.y * width + at.x] = colour;
}

void Canvas::line(Point from, Point to, Colour colour) {
    const int across = std::abs(to.x - from.x);
    const int down = std::abs(to.y - from.y);
    const Point step{to.x < from.x ? -1 : 1, to.y < from.y ? -1 : 1};
    // How far the pen is off the true line, in units that keep it a whole number.
    int error = across - down;
    for (Point pen = from; pen != to;) {
        pixel(pen, colour);
        // Taken once, so that both tests see the same error and a diagonal step can move x and y
        // together. From (0,0) to (4,2) the pen visits (1,0), (2,1) and (3,1).
        const int doubled = 2 * error;
        if (doubled > -down) {
            error -= down;
            pen.x += step.x;
        }
        if (doubled < across) {
            error += across;
            pen.y += step.y;
        }
    }
    // The loop stops on reaching the end without drawing it; this also makes a line of no length
    // one pixel.
    pixel(to, colour);
}

void Canvas::rectangle(Box box, Colour colour) {
    const Point top_right{box.bottom_right.x, box.top_left.y};
    const Point bottom_left{box.top_left.x, box.bottom_right.y};
    for (const Point corner : {top_right, bottom_left}) {
        line(box.top_left, corner, colour);
        line(corner, box.bottom_right, colour);
    }
}

void Canvas::bar(Box box, Colour colour) {
    const int left = std::max(box.top_left.x, 0);
    const int count = std::min(box.bottom_right.x, width - 1) - left + 1;
    // Nothing is left of a box that lies wholly to one side or has its corners swapped across.
    if (count <= 0) return;
    for (int y = std::max(box.top_left.y, 0); y <= std::min(box.bottom_right.y, height - 1); ++y) {
        std::fill_n(&pixels_[y * width + left], count, colour);
    }
}

void Canvas::circle(Point centre, int radius, Colour colour) {
    // Walks one eighth of the circle and mirrors it into the rest. Radius 5 gives (0,5), (1,5),
    // (2,5) and (3,4).
    for (int near = 0, far = radius; near <= far;) {
        for (const int x_sign : {-1, 1}) {
            for (const int y_sign : {-1, 1}) {
                pixel({centre.x + x_sign * near, centre.y + y_sign * far}, colour);
                pixel({centre.x + x_sign * far, centre.y + y_sign * near}, colour);
            }
        }
        ++near;
        // Step inward when the point halfway there lies outside the circle.
        if (near * near + far * (far - 1) >= radius * radius) --far;
    }
}

void Canvas::text(Point at, std::string_view characters, Colour colour, const StrokedFont& font, int size) {
    for (const char character : characters) {
        const Glyph& glyph = font.glyph(character);
        const auto placed = [&](Point point) {
            return Point{at.x + scaled(point.x, size), at.y + scaled(point.y, size)};
        };
        for (const std::vector<Point>& stroke : glyph.strokes) {
            // A stroke of one point has no segment to draw, so a dot would otherwise vanish.
            if (stroke.size() == 1) pixel(placed(stroke[0]), colour);
            for (std::size_t k = 1; k < stroke.size(); ++k) line(placed(stroke[k - 1]), placed(stroke[k]), colour);
        }
        at.x += scaled(glyph.advance, size);
    }
}

void Canvas::arrow(Point at, Arrow direction, Colour colour) {
    constexpr int rows = 7;
    for (int from_tip = 0; from_tip < rows; ++from_tip) {
        const int y = at.y + (direction == Arrow::up ? from_tip : rows - 1 - from_tip);
        // Halving from_tip widens the arrow every second row: 2, 2, 4, 4, 6, 6 and 8 pixels from
        // the tip.
        line({at.x + 3 - from_tip / 2, y}, {at.x + 4 + from_tip / 2, y}, colour);
    }
}

}  // namespace tavelind
