/*
 * Builds the transposed pseudo-inverse from a singular value decomposition, as a sum over the
 * singular values that count. Failures come back as a code, not as an exception.
 */
#include "analysis/pseudo_inverse.h"

#include <algorithm>
#include <cmath>

#include "analysis/singular_values.h"
#include "common/limits.h"
#include "common/sums.h"

namespace tavelind {
namespace {

/// A singular value counts when it is > 10 * rnderr * (largest magnitude in the matrix).
constexpr float rnderr = 1.0E-14F;

int rank_of(const Matrix<float>& x, const std::vector<float>& s) {
    float xmax = 0;
    for (const float value : x.cells()) xmax = std::max(xmax, std::abs(value));
    const float tolerance = rnderr * 10 * xmax;
    // Stopping at the first small value relies on s being in descending order. The strict
    // comparison keeps a value of 0 out even when the tolerance is 0.
    int rank = 0;
    while (rank < count_of(s) && s[rank] > tolerance) ++rank;
    return rank;
}

}  // namespace

PseudoInverse matmpi(const Matrix<float>& x, int krank) {
    if (x.rows() < x.columns()) return {InverseError::too_few_rows};
    if (!in_range(krank, 0, x.columns())) return {InverseError::invalid_rank};
    SingularValueDecomposition svd = ssvdc(x);
    if (svd.info != 0) return {InverseError::no_convergence};

    PseudoInverse inverse{InverseError::none, krank == 0 ? rank_of(x, svd.s) : krank, {x.rows(), x.columns()}};
    for (int k = 0; k < inverse.krank; ++k) {
        for (float& value : svd.v.row(k)) value /= svd.s[k];
        for (int i = 0; i < x.rows(); ++i) add_weighted(inverse.x.row(i), svd.v.row(k), svd.u(k, i));
    }
    // When the caller sets krank, a singular value of 0 can reach the division above; what is then
    // not finite is caught here.
    if (!all_finite(inverse.x.cells())) return {InverseError::no_convergence};
    return inverse;
}

}  // namespace tavelind
