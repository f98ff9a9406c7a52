#pragma once

// Reliabilities, and the tests for differences between factors, in single precision. A difference of z-scores is
// significant when its magnitude > 1.96 (p < .05) or > 2.58 (p < .01) times its standard error.

#include <vector>

#include "common/matrix.h"

namespace tavelind {

/// The Spearman-Brown reliability of each factor, from the reliability `f` of one of its `ndefs` defining sorts.
std::vector<float> composite_reliabilities(const std::vector<float>& f, const std::vector<int>& ndefs);

/// The standard error of each factor's z-scores.
std::vector<float> standard_errors(std::vector<float> facrxx);

/// The standard error of the difference between the z-scores of any two factors.
Matrix<float> errors_of_differences(const std::vector<float>& se);

/// A statement that passed a test; a starred one passed the stricter test as well.
struct Listed {
    int statement;
    bool starred;

    bool operator==(const Listed&) const = default;
};

/// The statements on which a factor differs from every other at p < .05 (starred: at p < .01), highest z-score first.
std::vector<Listed> distinguishing_statements(const Matrix<float>& wtxitm, const Matrix<float>& sed, int factor);

/// The statements on which no two factors differ at p < .01 (starred: nor at p < .05), in statement order.
std::vector<Listed> consensus_statements(const Matrix<float>& wtxitm, const Matrix<float>& sed);

}  // namespace tavelind
