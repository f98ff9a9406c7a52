#pragma once

// The table of loadings on the main screen and on the two list screens. Sorts, factors and rows count from 0.

#include <initializer_list>

#include "handrot/screen.h"
#include "handrot/workspace.h"

namespace tavelind {

inline constexpr int visible_rows = 56;

/// The sort in the first row when the table is scrolled to its end.
int last_top_row(const FactorMatrix& matrix);

/// Marked sorts are magenta wherever they are shown.
Colour colour_of_sort(const Workspace& work, int sort);

/// A new picture: the table from the sort `top` on, its scroll arrows, and the keys to use on the right.
void draw_table(Screen& screen, const Workspace& work, int top, std::initializer_list<TextLine> keys);

void draw_row_cursor(Screen& screen, const FactorMatrix& matrix, int row);
void draw_column_cursor(Screen& screen, const FactorMatrix& matrix, int factor);

}  // namespace tavelind
