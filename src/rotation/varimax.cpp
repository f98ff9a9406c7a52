#include "rotation/varimax.h"

#include <cmath>
#include <optional>

#include "common/sums.h"

namespace tavelind {
namespace {

/// A tangent or cotangent < tolerance counts as 0.
constexpr double tolerance = 0.00116;

/// An evaluation is a stall when criterion - previous criterion <= least_rise.
constexpr double least_rise = 1.0E-7;

/// A little below the root of one half. Published results were computed with this value.
constexpr double root_half = 0.7071066;

constexpr int most_evaluations = 225;
constexpr int most_stalls = 3;

/// The progress of a rotation.
struct Vmax01 {
    double tv = 0;   ///< The criterion before the last sweep.
    int nstall = 0;  ///< Evaluations without a rise, whether or not in a row.
};

/// The loadings being rotated.
struct Vmax02 {
    std::vector<double> h;  ///< The root of each sort's communality.
    Matrix<double> v;       ///< The loadings divided by it, one factor to a row.
};

struct Angle {
    double cos;
    double sin;
};

Vmax02 normalised(const Matrix<double>& loadings) {
    Vmax02 work{std::vector<double>(loadings.rows()), loadings.transposed()};
    for (int i = 0; i < loadings.rows(); ++i) {
        work.h[i] = std::sqrt(sum_of_squares(loadings.row(i)));
        if (work.h[i] == 0) continue;
        for (int j = 0; j < loadings.columns(); ++j) work.v(j, i) /= work.h[i];
    }
    return work;
}

double criterion(const Matrix<double>& v) {
    const double sorts = v.columns();
    double total = 0;
    for (int j = 0; j < v.rows(); ++j) {
        double squares = 0;
        double fourth_powers = 0;
        for (const double loading : v.row(j)) {
            const double square = loading * loading;
            squares += square;
            fourth_powers += square * square;
        }
        total += (sorts * fourth_powers - squares * squares) / (sorts * sorts);
    }
    return total;
}

/// The angle from 0 to 90 degrees with this tangent, which may be infinite.
Angle with_tangent(double tangent) {
    if (std::isinf(tangent * tangent)) return {0, 1};
    const double cosine = 1 / std::sqrt(tangent * tangent + 1);
    return {cosine, tangent * cosine};
}

Angle half_of(Angle angle) {
    const double cosine = std::sqrt((1 + angle.cos) / 2);
    return {cosine, angle.sin / (2 * cosine)};
}

/// The turn whose fourfold has the tangent num / den, in the quadrant of their signs; nothing when it is too small.
std::optional<Angle> turn_for(double num, double den) {
    Angle fourfold{root_half, root_half};
    if (num < den) {
        const double tangent = std::abs(num) / std::abs(den);
        if (tangent < tolerance) return den >= 0 ? std::nullopt : std::optional(Angle{root_half, root_half});
        fourfold = with_tangent(tangent);
    } else if (num > den) {
        const double cotangent = std::abs(den / num);
        const Angle complement = with_tangent(cotangent < tolerance ? 0 : cotangent);
        fourfold = {complement.sin, complement.cos};
    } else if (num + den < tolerance) {
        return std::nullopt;
    }
    Angle turn = half_of(half_of(fourfold));
    if (den <= 0) {
        turn = {root_half * turn.cos + root_half * turn.sin, std::abs(root_half * turn.cos - root_half * turn.sin)};
    }
    if (num <= 0) turn.sin = -turn.sin;
    return turn;
}

void rotate_pair(std::span<double> x, std::span<double> y) {
    const int sorts = count_of(x);
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    for (int i = 0; i < sorts; ++i) {
        const double u = (x[i] - y[i]) * (x[i] + y[i]);
        const double t = 2 * x[i] * y[i];
        a += u;
        b += t;
        c += (u - t) * (u + t);
        d += 2 * u * t;
    }
    const std::optional<Angle> turn = turn_for(d - 2 * a * b / sorts, c - (a * a - b * b) / sorts);
    if (!turn) return;
    for (int i = 0; i < sorts; ++i) {
        const double old_x = x[i];
        x[i] = old_x * turn->cos + y[i] * turn->sin;
        y[i] = y[i] * turn->cos - old_x * turn->sin;
    }
}

}  // namespace

Matrix<double> calcit(const Matrix<double>& loadings) {
    Vmax02 work = normalised(loadings);
    const int factors = work.v.rows();
    Vmax01 progress;
    for (int evaluation = 1; evaluation < most_evaluations; ++evaluation) {
        const double value = criterion(work.v);
        if (value - progress.tv - least_rise <= 0 && ++progress.nstall > most_stalls) break;
        progress.tv = value;
        for (int j = 0; j < factors; ++j) {
            for (int l = j + 1; l < factors; ++l) rotate_pair(work.v.row(j), work.v.row(l));
        }
    }
    for (int j = 0; j < factors; ++j) {
        const std::span<double> factor = work.v.row(j);
        for (int i = 0; i < count_of(factor); ++i) factor[i] *= work.h[i];
        const double crit = sum_of_signed_squares(factor);
        if (crit < 0) negate(factor);
    }
    return work.v.transposed();
}

}  // namespace tavelind
