/*
 * Checks the arithmetic of scores, ranks and significance on tables small enough to work out by
 * hand. table fills a matrix row by row and cells flattens it again, so inputs and expectations
 * are plain lists. The tests share no state.
 */
#include "analysis/factor_arrays.h"
#include "analysis/factor_scores.h"
#include "analysis/loading_summaries.h"
#include "analysis/significance.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// The number of values must be a multiple of rows, as the column count is their quotient.
template <class T>
Matrix<T> table(int rows, const std::vector<T>& values) {
    Matrix<T> matrix(rows, count_of(values) / rows);
    std::copy(values.begin(), values.end(), matrix.cells().begin());
    return matrix;
}

template <class T>
std::vector<T> cells(const Matrix<T>& matrix) {
    return {matrix.cells().begin(), matrix.cells().end()};
}

TEST(Scores, PercentagesAndTScoresAreTruncatedInSinglePrecision) {
    EXPECT_THAT(cells(whole_percentages(table<float>(1, {0.135F, 0.125F, 0.015F, 0.995F, -0.5F, -1, 0}))),
                ElementsAre(14, 12, 1, 100, -50, -100, 0));
    // The results fit 10z + 50 + 0.5 cut towards zero: -5.1 gives -0.5 and so 0, -6 gives -9.5 and
    // so -9. Huge scores must keep their sign.
    EXPECT_THAT(cells(t_scores(table<float>(1, {0.149F, -0.149F, 5, -5.1F, -6, 1e20F, -1e20F}))),
                ElementsAre(51, 49, 100, 0, -9, testing::Gt(9999), testing::Lt(-999)));
}

TEST(Scores, OnlyDefiningSortsWeighAndNoneInfinitely) {
    // The weight is a / (1 - a²), so 0.5 gives 0.6667. A loading of 1 counts as 0.99, which gives
    // 49.75 instead of a division by zero.
    EXPECT_THAT(cells(factor_weights(table<float>(4, {0.5F, 1, -1.2F, 0.9F}), table<char>(4, {'X', 'X', 'X', '*'}))),
                Pointwise(FloatNear(1e-2F), {0.6667F, 49.75F, -49.75F, 0.0F}));
    EXPECT_NEAR(design_variance({1, 2, 3, 2, 1}, 9), 1.3333, 1e-4);
}

TEST(Scores, RowsWithoutVarianceBecomeZeroAndSpoilNothing) {
    Matrix<float> values = table<float>(3, {1, 2, 3, 0.1F, 0.1F, 0.1F, 4097, 4097, 4097});
    while (sample_variance(values.row(2)) >= 0 && values(2, 2) < 4098) values(2, 2) += 0.001F;
    ASSERT_LT(sample_variance(values.row(2)), 0);
    const Standardised rows = standardise_rows(values);
    EXPECT_THAT(cells(rows.z), ElementsAre(-1, 0, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(cells(score_correlations(rows.z)), Pointwise(FloatNear(1e-6F), {1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_THAT(cells(standardise_rows(table<float>(1, {5})).z), ElementsAre(0));
}

TEST(FactorArrays, TiesShareTheLargerRankAndSortInTheirOwnOrder) {
    // The two 3s take places 1 and 2 and both get rank 2.
    EXPECT_THAT(cells(statement_ranks(table<float>(1, {3, 1, 2, 3}))), ElementsAre(2, 4, 3, 2));
    EXPECT_THAT(dscnd(std::vector<float>{3, 1, 1, 3}), ElementsAre(0, 3, 2, 1));
    // Rows are factors: the columns differ by 2, 0 and 1, and the least difference comes first.
    EXPECT_THAT(consensus_order(table<float>(2, {1, 0, 2, -1, 0, 1})), ElementsAre(1, 2, 0));
}

TEST(FactorArrays, AreCentredOnTheMiddleColumn) {
    const Matrix<int> ranks = table<int>(1, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_THAT(cells(factor_arrays(ranks, {1, 2, 3, 2, 1})), ElementsAre(2, 1, 1, 0, 0, 0, -1, -1, -2));
    // Six columns start at 3. The empty second one skips the value 2, and the ninth rank, beyond
    // the 8 places, stays in the last column.
    EXPECT_THAT(cells(factor_arrays(ranks, {1, 0, 3, 2, 1, 1})), ElementsAre(3, 1, 1, 1, 0, 0, -1, -2, -2));
}

TEST(Significance, StandardErrorsFollowTheNumberOfDefiningSorts) {
    // With two sorts the reliability is 1.6 / 1.8 = 0.889, and the error is the root of 1 - 0.889,
    // or 0.333.
    const std::vector<float> se = standard_errors(composite_reliabilities({0.8F, 0.8F, 0.8F}, {1, 2, 4}));
    EXPECT_THAT(se, Pointwise(FloatNear(5e-4F), {0.447F, 0.333F, 0.243F}));
    EXPECT_NEAR(errors_of_differences(se)(0, 1), 0.558, 5e-4);
}

TEST(Significance, ADifferenceMustExceedItsThresholdAgainstEveryFactor) {
    const Matrix<float> sed(3, 3, 1);
    // With errors of 1, the difference 1.96 passes neither threshold and 2.58 only the lower one.
    // Statement 3 does not distinguish factor 0, because the third factor scores the same.
    const Matrix<float> z = table<float>(3, {1.96F, 2.58F, 3, 3,  //
                                             0, 0, 0, 0,          //
                                             0, 0, 0, 3});
    EXPECT_THAT(distinguishing_statements(z, sed, 0), ElementsAre(Listed{2, true}, Listed{1, false}));
    EXPECT_THAT(consensus_statements(z, sed), ElementsAre(Listed{0, true}, Listed{1, false}));
}

}  // namespace
}  // namespace tavelind
