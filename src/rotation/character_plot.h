#pragma once

#include "platform/console.h"
#include "rotation/rotation_records.h"

namespace tavelind {

/// The canvas of the scatter plot in character cells.
struct Rotat2 {
    Matrix<char> grph{22, 49, ' '};  ///< Rows from the top, columns from the left.
};

/// Initialises a graph: axes, ticks at 0.5 and the numbers of the two factors.
Rotat2 ingrph(Rotat3 pair);

/// Loads the graph with the chosen sorts. One with a loading beyond 1 is left out, and a shared cell shows "+".
void ldgrph(Rotat2& canvas, const Matrix<float>& loadin, Rotat3 pair, const Rotat5& plotted);

/// Shows the graph.
void shogrh(Console& console, const Rotat2& canvas);

}  // namespace tavelind
