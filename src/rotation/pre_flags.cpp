/*
 * Proposes defining sorts from the size of their loadings.
 */
#include "rotation/pre_flags.h"

#include <cmath>

#include "common/factor_matrix_file.h"
#include "common/sums.h"

namespace tavelind {

Matrix<char> preflg(const Matrix<float>& loadin, int nstat) {
    // With 36 statements the limit is 1.96 / 6, about 0.327.
    const float significant = 1.96F / std::sqrt(static_cast<float>(nstat));
    Matrix<char> flags(loadin.rows(), loadin.columns(), ' ');
    for (int i = 0; i < loadin.rows(); ++i) {
        const float communality = sum_of_squares(loadin.row(i));
        for (int j = 0; j < loadin.columns(); ++j) {
            const float loading = loadin(i, j);
            // A sort whose loadings are all zero fails the first test, so the division by its zero
            // communality is not reached.
            if (std::abs(loading) > significant && loading * loading / communality > 0.5F) flags(i, j) = defining_flag;
        }
    }
    return flags;
}

}  // namespace tavelind
