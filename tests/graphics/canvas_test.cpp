/*
 * Checks the drawing surface and its fonts without a window, by reading back the pixels of a fresh
 * canvas. ink_of() turns the pixels into a set of coordinates, so shapes can be compared exactly,
 * measured or tested for being distinct. The small font's limits matter to other code that
 * repaints a text within its cell.
 */
#include "graphics/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "graphics/graphics_error.h"
#include "graphics/hershey_font.h"
#include "graphics/small_font.h"

namespace tavelind {
namespace {

using Ink = std::set<std::pair<int, int>>;

Ink ink_of(const Canvas& canvas) {
    Ink ink;
    const std::span<const Colour> pixels = canvas.pixels();
    // Pixels are stored row after row: with a width of 640, number 641 is the point (1, 1).
    for (int at = 0; at < Canvas::width * Canvas::height; ++at) {
        if (pixels[at] != Colour::black) ink.emplace(at % Canvas::width, at / Canvas::width);
    }
    return ink;
}

TEST(Canvas, ClipsAtItsEdgesWithoutWrappingAround) {
    Canvas canvas;
    canvas.line({-2, -2}, {1, 1}, Colour::red);
    canvas.bar({{639, 479}, {700, 500}}, Colour::red);
    // Lies wholly outside. Written without clipping, x = 650 in row 0 would turn up as x = 10 in
    // row 1.
    canvas.bar({{650, 0}, {700, 10}}, Colour::red);
    canvas.rectangle({{638, -5}, {645, 1}}, Colour::red);
    canvas.circle({-100, 100}, 10, Colour::red);
    // The rectangle is an outline: its left and bottom edges show in part, its top and right edges
    // lie outside, and so (639, 0) stays empty.
    EXPECT_EQ(ink_of(canvas), (Ink{{0, 0}, {1, 1}, {639, 479}, {638, 0}, {638, 1}, {639, 1}}));
}

TEST(Canvas, CirclesAreRound) {
    Canvas canvas;
    canvas.circle({50, 50}, 10, Colour::red);
    const Ink ink = ink_of(canvas);
    // An unbroken ring of radius 10 needs about 8 * 10 / sqrt(2) = 56.6 pixels. The count rules
    // out gaps, the distances below rule out strays.
    EXPECT_GE(ink.size(), 56);
    for (const auto& [x, y] : ink) EXPECT_NEAR(std::hypot(x - 50, y - 50), 10, 0.5);
}

TEST(SmallFont, EveryGlyphIsItsOwnAndStaysInItsCellInsideTheRowCursor) {
    const StrokedFont font = small_font();
    std::string characters{degree_sign, '\xE9'};
    for (char character = ' '; character <= '~'; ++character) characters += character;
    std::set<Ink> shapes;
    for (const char character : characters) {
        Canvas canvas;
        canvas.text({0, 0}, {&character, 1}, Colour::white, font);
        const Ink ink = ink_of(canvas);
        const int advance = font.glyph(character).advance;
        // Column 0 and the rows above 3 and below 9 stay free, so neighbouring characters do not
        // touch and a cursor can frame the row.
        for (const auto& [x, y] : ink) EXPECT_TRUE(x > 0 && x < advance && y > 2 && y < 10) << character;
        EXPECT_LE(advance, 6);
        // The blank is in the list and has no ink, so this also fails if another glyph is empty.
        EXPECT_TRUE(shapes.insert(ink).second) << character;
    }
}

TEST(SmallFont, ColumnsLineUpAndTextsFitTheirPlaces) {
    const StrokedFont font = small_font();
    for (const char character : std::string_view("0123456789+-")) {
        // Numbers are padded with blanks, so digits, signs and blanks need one width for columns
        // to line up.
        EXPECT_EQ(font.glyph(character).advance, font.glyph(' ').advance);
    }
    const std::pair<std::string_view, int> places[] = {
        {"299 ABCDEFGH", 65}, {"-0.88", 30}, {"    from a Tavelind study", 150}, {"Press F1 for Help", 100}};
    for (const auto& [text, room] : places) EXPECT_LE(text_width(text, font), room) << text;
}

TEST(HersheyFonts, AreReadWholeOrRefused) {
    for (const std::string_view data : {hershey_gothic, hershey_sans_serif, hershey_triplex}) {
        // The tilde is the last printable ASCII character, so strokes for it show that the reading
        // came to the end of the data. Cut off after 500 characters, a font must be refused as a
        // whole.
        EXPECT_FALSE(read_hershey_font(data).glyph('~').strokes.front().empty());
        EXPECT_THROW(read_hershey_font(data.substr(0, 500)), GraphicsError);
    }
}

}  // namespace
}  // namespace tavelind
