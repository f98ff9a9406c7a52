/*
 * Draws the table of loadings with its labels, flags and scroll arrows, and the cursors on top of
 * it. Positions come from row_y and column_x, so table and cursors line up. draw_table clears the
 * screen, so a cursor has to be drawn after it.
 */
#include "handrot/matrix_table.h"

#include <algorithm>

#include "common/factor_matrix_file.h"

namespace tavelind {
namespace {

// Rows are 8 pixels apart; the last of the 56 has 28 + 8 * 55 = 468.
constexpr int row_y(int row) { return 28 + 8 * row; }
// The space for the eighth factor ends at 80 + 50 * 8 = 480, just left of the dividing line at
// 481.
constexpr int column_x(int factor) { return 80 + 50 * factor; }

/// The blank behind the number shrinks where a name of very wide letters would otherwise reach the first loading.
void draw_label(Screen& screen, int y, const std::string& number, const std::string& name, Colour colour) {
    constexpr int left = 15;
    const StrokedFont& font = screen.fonts().small;
    screen.text({left, y}, number, colour);
    // Takes the smaller of two positions: right behind the number, or so far left that the name
    // ends at 80, where the first loading begins.
    screen.text({std::min(left + text_width(number + ' ', font), column_x(0) - text_width(name, font)), y}, name,
                colour);
}

void draw_row(Screen& screen, const Workspace& work, int sort, int y) {
    const LoadedStudy& study = work.study;
    const Colour colour = colour_of_sort(work, sort);
    draw_label(screen, y, std::to_string(sort + 1), study.SortNames[sort], colour);
    for (int j = 0; j < study.matrix.FactorCount(); ++j) {
        screen.text({column_x(j), y}, fixed_field(study.matrix.Loadings(sort, j), 5, 2), colour);
        if (study.Flags(sort, j) == defining_flag) screen.text({column_x(j) + 30, y}, "X", colour);
    }
}

}  // namespace

// With 60 sorts this is 4; with 56 or fewer it is 0, and the table does not scroll.
int last_top_row(const FactorMatrix& matrix) { return std::max(0, matrix.SortCount() - visible_rows); }

Colour colour_of_sort(const Workspace& work, int sort) {
    return work.Marks[sort] ? Colour::light_magenta : Colour::black;
}

void draw_table(Screen& screen, const Workspace& work, int top, std::initializer_list<TextLine> keys) {
    const FactorMatrix& matrix = work.study.matrix;
    screen.clear();
    for (int j = 0; j < matrix.FactorCount(); ++j) screen.text({column_x(j) + 20, 10}, std::to_string(j + 1));
    for (int row = 0; row < std::min(visible_rows, matrix.SortCount() - top); ++row) {
        draw_row(screen, work, top + row, row_y(row));
    }
    if (top > 0) screen.canvas().arrow({485, 460}, Canvas::Arrow::up, Colour::red);
    if (top < last_top_row(matrix)) screen.canvas().arrow({485, 470}, Canvas::Arrow::down, Colour::red);
    screen.canvas().line({481, 0}, {481, 480}, Colour::black);
    screen.text_lines(490, keys);
}

void draw_row_cursor(Screen& screen, const FactorMatrix& matrix, int row) {
    // The row counts from the top of the screen, so callers take the scroll position off the sort.
    screen.canvas().rectangle({{10, row_y(row) + 2}, {column_x(matrix.FactorCount()), row_y(row) + 10}}, Colour::red);
}

void draw_column_cursor(Screen& screen, const FactorMatrix& matrix, int factor) {
    screen.canvas().rectangle({{column_x(factor), 7}, {column_x(factor) + 40, row_y(matrix.SortCount()) + 5}},
                              Colour::red);
}

}  // namespace tavelind
