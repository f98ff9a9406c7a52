/*
 * Turns and inverts loadings in place, one sort at a time, and derives flags into a new matrix. A
 * turn mixes two columns and needs them to differ. Angles come in whole degrees and are converted
 * for the cosine and sine.
 */
#include "handrot/factor_matrix.h"

#include <cmath>
#include <numbers>

#include "common/factor_matrix_file.h"
#include "common/sums.h"

namespace tavelind {

double DegreesToRadians(int degrees) { return static_cast<double>(degrees * std::numbers::pi_v<long double> / 180); }

void RotateFactorPair(FactorPair pair, int degrees, FactorMatrix& matrix) {
    const double cosine = std::cos(DegreesToRadians(degrees));
    const double sine = std::sin(DegreesToRadians(degrees));
    for (int i = 0; i < matrix.SortCount(); ++i) {
        // Both old values are read first, since the second formula needs a after its cell has been
        // overwritten.
        const double a = matrix.Loadings(i, pair.x);
        const double b = matrix.Loadings(i, pair.y);
        matrix.Loadings(i, pair.x) = a * cosine - b * sine;
        matrix.Loadings(i, pair.y) = a * sine + b * cosine;
    }
}

void invert_loadings(int factor, FactorMatrix& matrix) {
    for (int i = 0; i < matrix.SortCount(); ++i) matrix.Loadings(i, factor) *= -1;
}

Matrix<char> automatic_flags(const FactorMatrix& matrix, int statements) {
    const double significant = 1.96 / std::sqrt(statements);
    Matrix<char> flags(matrix.SortCount(), matrix.FactorCount(), ' ');
    for (int i = 0; i < matrix.SortCount(); ++i) {
        // Loadings 0.7 and 0.2 give sqrt(0.53 / 2) = 0.51, so the first passes; with 36 statements
        // it must also exceed 1.96 / 6 = 0.33.
        const double explains_half = std::sqrt(sum_of_squares(matrix.Loadings.row(i)) / 2);
        for (int j = 0; j < matrix.FactorCount(); ++j) {
            const double magnitude = std::abs(matrix.Loadings(i, j));
            if (magnitude >= explains_half && magnitude > significant) flags(i, j) = defining_flag;
        }
    }
    return flags;
}

}  // namespace tavelind
