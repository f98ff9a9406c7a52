/*
 * Turns the eigenvalues and eigenvectors of the correlation matrix into loadings and a table of
 * percentages. tred2 has to run before tql2, and both helpers read from the end because tql2
 * leaves the eigenvalues in ascending order.
 */
#include "extraction/principal_components.h"

#include <algorithm>
#include <cmath>

#include "common/sums.h"
#include "extraction/symmetric_eigen.h"

namespace tavelind {
namespace {

/// From the eigenvalues `eval` in ascending order and the eigenvectors `evec`, one to a row.
Matrix<float> loadings_of(const std::vector<float>& eval, const Matrix<float>& evec, int count) {
    const int sorts = count_of(eval);
    Matrix<float> by_component(count, sorts);
    for (int k = 0; k < count; ++k) {
        const int index = sorts - 1 - k;
        const std::span<float> loadings = by_component.row(k);
        add_weighted(loadings, evec.row(index), std::sqrt(std::max(eval[index], 0.0F)));
        const float crit = sum_of_signed_squares(loadings);
        // Loadings of 0.6 and -0.8 give 0.36 - 0.64 = -0.28 and so become -0.6 and 0.8.
        if (crit <= 0) negate(loadings);
    }
    return by_component.transposed();
}

std::vector<EigenvalueRow> table_of(const std::vector<float>& eval, int count) {
    // Taken over all eigenvalues, not just the listed ones, so with fewer statements than sorts
    // the last cumulative percentage need not be 100.
    const float total = sum_of(eval);
    std::vector<EigenvalueRow> rows;
    float cumulative = 0;
    for (auto value = eval.rbegin(); value != eval.rbegin() + count; ++value) {
        cumulative += *value;
        rows.push_back({*value, *value * 100 / total, cumulative * 100 / total});
    }
    return rows;
}

}  // namespace

PrincipalComponents principal_components(const Matrix<double>& corr, int nstat) {
    TridiagonalForm form = tred2(corr);
    if (const int ierr = tql2(form); ierr != 0) return {ierr, {}, {}};
    const int listed = std::min(nstat, corr.rows());
    return {0, loadings_of(form.d, form.z, std::min(listed, max_factors)), table_of(form.d, listed)};
}

}  // namespace tavelind
