/*
 * Draws a rotation in progress as a scatter plot of two factors, with the loadings of the first
 * running to the right and those of the second upwards. A loading passes through two steps:
 * LoadingToPoint scales and rounds it to pixel offsets, and ToScreen moves these to the origin and
 * turns the vertical axis over, since screen rows count downwards. The picture is built from a
 * cleared canvas each time, so nothing is carried over from the last one.
 */
#include "handrot/scatter_plot.h"

#include <cmath>

#include "graphics/small_font.h"
#include "handrot/matrix_table.h"

namespace tavelind {
namespace {

constexpr Point origin{320, 240};
constexpr Point unit{220, 215};  // Pixels for a loading of 1.

/// A tick for every tenth, and long ones at -0.5 and 0.5.
void DrawAxisTicks(Canvas& canvas) {
    // Multiplying before dividing keeps rounding from adding up over the ticks, as a vertical
    // tenth is 21.5 pixels. For k = 5 this gives x = 320 - 220 + 110 = 210 and y = 240 - 215 + 107
    // = 132.
    for (int k = 0; k <= 20; ++k) {
        const int reach = k == 5 || k == 15 ? 10 : 3;
        const int x = origin.x - unit.x + k * unit.x / 10;
        const int y = origin.y - unit.y + k * unit.y / 10;
        canvas.line({x, origin.y - reach}, {x, origin.y + reach}, Colour::black);
        canvas.line({origin.x - reach, y}, {origin.x + reach, y}, Colour::black);
    }
}

void draw_axes(Screen& screen, FactorPair pair) {
    screen.canvas().line(ToScreen({-unit.x, 0}), ToScreen({unit.x, 0}), Colour::black);
    screen.canvas().line(ToScreen({0, -unit.y}), ToScreen({0, unit.y}), Colour::black);
    DrawAxisTicks(screen.canvas());
    screen.text({550, 235}, std::to_string(pair.x + 1));
    screen.text({319, 12}, std::to_string(pair.y + 1));
}

/// The points with their numbers, the net angle, and on top of them a circle around each marked sort.
void PlotLoadings(Screen& screen, const Workspace& work, const Turning& turning) {
    constexpr int mark_radius = 10;
    const Matrix<double>& loadings = turning.matrix.Loadings;
    const auto point_of = [&](int sort) {
        return ToScreen(LoadingToPoint(loadings(sort, turning.pair.x), loadings(sort, turning.pair.y)));
    };
    for (int sort = 0; sort < loadings.rows(); ++sort) {
        const Point point = point_of(sort);
        screen.canvas().pixel(point, colour_of_sort(work, sort));
        screen.text({point.x + 5, point.y - 5}, std::to_string(sort + 1), colour_of_sort(work, sort));
    }
    screen.text({10, 10}, "Rotation: " + std::to_string(turning.net_angle) + degree_sign);
    // A second pass, so that no point or number drawn later can cover a circle.
    for (int sort = 0; sort < loadings.rows(); ++sort) {
        if (work.Marks[sort]) screen.canvas().circle(point_of(sort), mark_radius, colour_of_sort(work, sort));
    }
}

}  // namespace

// A loading of 0.5 on both factors gives 110 and, from 107.5, the even 108; ToScreen then puts it
// at (430, 132).
Point LoadingToPoint(double a, double b) {
    return {static_cast<int>(std::lrint(unit.x * a)), static_cast<int>(std::lrint(unit.y * b))};
}

Point ToScreen(Point offsets) { return {origin.x + offsets.x, origin.y - offsets.y}; }

void draw_scatter_plot(Screen& screen, const Workspace& work, const Turning& turning) {
    screen.clear();
    draw_axes(screen, turning.pair);
    PlotLoadings(screen, work, turning);
    screen.text({80, 455}, "Use Cursors (Left/Right) to rotate - ESC to discard changes - CR to accept changes");
    screen.text({540, 10}, "Press F1 for Help");
    screen.text({10, 20}, "Speed: " + std::to_string(turning.speed));
}

}  // namespace tavelind
