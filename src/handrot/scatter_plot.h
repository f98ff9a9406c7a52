#pragma once

#include "handrot/screen.h"
#include "handrot/workspace.h"

namespace tavelind {

/// The offsets from the origin, to the right and up, of the loadings a and b; halves go to the even pixel.
Point LoadingToPoint(double a, double b);

/// The place on the screen of such offsets.
Point ToScreen(Point offsets);

/// A rotation in progress.
struct Turning {
    FactorPair pair;
    FactorMatrix matrix;  ///< The loadings as turned so far.
    int net_angle = 0;    ///< The sum of all turns, from -180 to 179 degrees.
    int speed = 1;        ///< Degrees for each press of a cursor key.
};

/// A new picture: the axes, every sort as a numbered point, the angle, the speed and the keys to use.
void draw_scatter_plot(Screen& screen, const Workspace& work, const Turning& turning);

}  // namespace tavelind
