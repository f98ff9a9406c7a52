#pragma once

// The loadings that zenik works on and their arithmetic, in double precision. Sorts and factors are counted from 0.

#include "common/matrix.h"

namespace tavelind {

struct FactorMatrix {
    Matrix<double> Loadings;  ///< Sorts by factors; empty while nothing is loaded.

    int SortCount() const { return Loadings.rows(); }
    int FactorCount() const { return Loadings.columns(); }
};

/// The factors on the two axes of the plot. They may be the same.
struct FactorPair {
    int x;
    int y;
};

double DegreesToRadians(int degrees);

/// Turns all sorts counter-clockwise in the plane of two different factors.
void RotateFactorPair(FactorPair pair, int degrees, FactorMatrix& matrix);

void invert_loadings(int factor, FactorMatrix& matrix);

/// A sort is flagged on each factor that explains at least half of its communality with a loading that is significant
/// at p < .05. Unlike in the main program, exactly half is enough.
Matrix<char> automatic_flags(const FactorMatrix& matrix, int statements);

}  // namespace tavelind
