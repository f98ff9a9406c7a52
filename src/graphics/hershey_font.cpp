#include "graphics/hershey_font.h"

#include "graphics/graphics_error.h"

namespace tavelind {
namespace {

constexpr int top_of_cell = -16;

/// A coordinate is a character, counted from "R".
int coordinate(char character) { return character - 'R'; }

/// A line holds a glyph number and a count in eight columns, then the left and right edge, then the points. The pair
/// " R" lifts the pen.
Glyph read_glyph(std::string_view line) {
    constexpr std::size_t edges = 8;
    if (line.size() < edges + 2 || line.size() % 2 != 0) throw GraphicsError("Invalid font data");
    const int left = coordinate(line[edges]);
    Glyph glyph{coordinate(line[edges + 1]) - left, {{}}};
    for (std::size_t at = edges + 2; at < line.size(); at += 2) {
        if (line[at] == ' ') {
            glyph.strokes.emplace_back();
        } else {
            glyph.strokes.back().push_back({coordinate(line[at]) - left, coordinate(line[at + 1]) - top_of_cell});
        }
    }
    return glyph;
}

}  // namespace

StrokedFont read_hershey_font(std::string_view data) {
    StrokedFont font;
    for (char character = ' '; character <= '~'; ++character) {
        const std::size_t end = data.find('\n');
        if (end == std::string_view::npos) throw GraphicsError("Incomplete font data");
        font.glyph(character) = read_glyph(data.substr(0, end));
        data.remove_prefix(end + 1);
    }
    return font;
}

}  // namespace tavelind
