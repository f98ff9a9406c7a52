#pragma once

// Centroid factoring with iterated communalities, in single precision. An extraction takes factors from the matrix
// for as long as the residuals are larger than chance; its communalities then go on the diagonal for the next one.

#include <vector>

#include "common/matrix.h"

namespace tavelind {

/// Further extractions allowed after the first.
inline constexpr int iteration_limit = 30;

enum class Ending {
    settled,
    not_settled,      ///< The last allowed extraction stands as the result.
    too_few_factors,  ///< An extraction gave fewer than two.
    not_factorable,   ///< The reflections did not end, or the sums were 0 or not finite.
};

/// An extraction that gave at least two factors.
struct Extraction {
    int factors = 0;
    std::vector<float> communalities;  ///< The new estimates, at most 1.
    bool settled = false;              ///< No estimate was off by more than 0.001.
};

struct Factoring {
    Ending ending = Ending::settled;
    std::vector<Extraction> extractions;
    Matrix<float> loadings;   ///< Of the last extraction, factors by sorts.
    Matrix<float> residuals;  ///< What it left of the correlations, with a zero diagonal.
};

Factoring iterate_centroids(const Matrix<float>& correlations, int statements, int most_factors);

}  // namespace tavelind
