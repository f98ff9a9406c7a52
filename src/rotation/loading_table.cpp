/*
 * Prints the loadings and their flags as a table. seedat picks the layout by the number of sorts:
 * up to 15 stand in one column under a heading that grows with the factors, more stand in two
 * columns under a fixed heading for eight factors. Both layouts take their figures from loadot and
 * leave the matrix unchanged.
 */
#include "rotation/loading_table.h"

#include <algorithm>

#include "common/text.h"

namespace tavelind {
namespace {

constexpr int rows_per_page = 15;

/// A loading in hundredths, halves going away from zero.
int loadot(float loading) {
    constexpr float over_half = 0.005001F;
    // The cast cuts towards zero, so a little over half a hundredth is added first: 0.125 becomes
    // about 13.0001 and shows as 13, and -0.125 shows as -13. Zero takes the second branch and
    // still gives 0.
    return static_cast<int>((loading > 0 ? loading + over_half : loading - over_half) * 100);
}

void show_one_column(Console& console, const Rotat4& matrix) {
    std::string heading = " SUBJ";
    for (int j = 1; j <= matrix.nfac(); ++j) heading += integer_field(j, 6);
    console.line(heading);
    for (int i = 0; i < matrix.nsorts(); ++i) {
        std::string line = integer_field(i + 1, 4) + "  ";
        for (int j = 0; j < matrix.nfac(); ++j) {
            line += ' ' + integer_field(loadot(matrix.loadin(i, j)), 4) + matrix.loadx(i, j);
        }
        console.line(line);
    }
}

std::string half_line(const Rotat4& matrix, int sort) {
    constexpr int width = 38;
    // The right column can run past the last sort: with 20 sorts, sort 5 stands beside sort 20,
    // and sorts 6 to 15 stand beside blanks.
    if (sort >= matrix.nsorts()) return blanks(width);
    std::string entry = integer_field(sort + 1, 3) + "  ";
    for (int j = 0; j < matrix.nfac(); ++j) {
        entry += integer_field(loadot(matrix.loadin(sort, j)), 3) + matrix.loadx(sort, j);
    }
    return text_field(entry, width);
}

void show_two_columns(Console& console, const Rotat4& matrix) {
    for (int first = 0; first < matrix.nsorts(); first += 2 * rows_per_page) {
        if (first > 0) {
            console.line("   ");
            console.line();
            console.ask("MORE... PRESS RETURN TO CONTINUE. ");
        }
        console.line(repeated(" SUBJ  1   2   3   4   5   6   7   8    ", 2));
        for (int i = first; i < std::min(first + rows_per_page, matrix.nsorts()); ++i) {
            console.line(half_line(matrix, i) + "   " + half_line(matrix, i + rows_per_page));
        }
    }
}

}  // namespace

void seedat(Console& console, const Rotat4& matrix) {
    if (matrix.nsorts() <= rows_per_page) {
        show_one_column(console, matrix);
    } else {
        show_two_columns(console, matrix);
    }
}

}  // namespace tavelind
