/*
 * Draws sorts as a scatter plot of characters for one pair of factors. ingrph lays down the axes,
 * ldgrph puts the marks over them and shogrh prints the result, in that order, because a mark
 * depends on what its cell already holds. Marks are not taken off a canvas, so a plot of changed
 * loadings needs a new one.
 */
#include "rotation/character_plot.h"

#include <cmath>

#include "common/text.h"

namespace tavelind {
namespace {

// The axes fill rows 1 to 21 and columns 0 to 46 of the canvas, which leaves row 0 and the last
// column free for the factor numbers.
constexpr int centre_row = 11;
constexpr int centre_column = 23;
constexpr int rows_per_unit = 10;
constexpr int columns_per_unit = 23;

// Rounds halves away from zero, so that both sides of an axis match: 0.5 at 23 columns per unit is
// 11.5 and gives 12, and -0.5 gives -12.
int cells_from_centre(float loading, int cells_per_unit) {
    const float cells = loading * static_cast<float>(cells_per_unit);
    return static_cast<int>(cells > 0 ? cells + 0.5F : cells - 0.5F);
}

char digit_of(int number) { return static_cast<char>('0' + number); }

char mark_for(char cell, int sort, bool stars) {
    if (stars) return cell == '*' ? '+' : '*';
    if (cell != ' ' && cell != '-' && cell != '|' && cell != ':') return '+';
    return sort <= 9 ? digit_of(sort) : '*';
}

}  // namespace

Rotat2 ingrph(Rotat3 pair) {
    Rotat2 canvas;
    Matrix<char>& grph = canvas.grph;
    for (int k = -columns_per_unit; k <= columns_per_unit; ++k) grph(centre_row, centre_column + k) = '-';
    for (int k = -rows_per_unit; k <= rows_per_unit; ++k) grph(centre_row + k, centre_column) = '|';
    grph(centre_row, centre_column) = '+';
    for (const float tick : {-0.5F, 0.5F}) {
        grph(centre_row, centre_column + cells_from_centre(tick, columns_per_unit)) = ':';
        grph(centre_row + cells_from_centre(tick, rows_per_unit), centre_column) = ':';
    }
    grph(0, centre_column) = digit_of(pair.ifa);
    grph(centre_row, grph.columns() - 1) = digit_of(pair.ifb);
    return canvas;
}

void ldgrph(Rotat2& canvas, const Matrix<float>& loadin, Rotat3 pair, const Rotat5& plotted) {
    for (const int sort : plotted.vararr) {
        const float up = loadin(sort - 1, pair.ifa - 1);
        const float across = loadin(sort - 1, pair.ifb - 1);
        // The limit also keeps the indexes inside the canvas. Rows count downwards, so the upward
        // loading is subtracted: 0.63 is 6 rows and lands in row 5.
        if (std::abs(up) > 1 || std::abs(across) > 1) continue;
        char& cell = canvas.grph(centre_row - cells_from_centre(up, rows_per_unit),
                                 centre_column + cells_from_centre(across, columns_per_unit));
        cell = mark_for(cell, sort, plotted.stars);
    }
}

void shogrh(Console& console, const Rotat2& canvas) {
    for (int row = 0; row < canvas.grph.rows(); ++row) {
        const std::span<const char> cells = canvas.grph.row(row);
        console.line(blanks(15).append(cells.begin(), cells.end()));
    }
}

}  // namespace tavelind
