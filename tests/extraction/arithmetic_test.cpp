/*
 * Checks the numerical routines against independent results: correlations against values worked by
 * hand, eigenvalues and loadings against LAPACK, and centroid factors against a slow version
 * written from the definition. Invented studies are turned into correlation matrices, and these go
 * both to the routine and to its reference. The references overwrite the matrix they are given, so
 * a routine that needs the original must run first or the reference must get a copy.
 */
#include <lapacke.h>

#include <cmath>

#include "common/sums.h"
#include "extraction/centroids.h"
#include "extraction/correlation.h"
#include "extraction/principal_components.h"
#include "extraction/symmetric_eigen.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

// The result has one row and one column for each sort; the seed selects the invented study.
Matrix<double> correlations(int nsorts, int nstat, int viewpoints, unsigned seed = 1) {
    return correlate(values_of(invented_study(nsorts, nstat, viewpoints, seed)));
}

/// A study in which only the first few sorts differ and the others repeat them.
Matrix<double> with_repeats(int nsorts, int different) {
    // With 7 sorts and 3 different the order is 0 1 2 0 1 2 0. The repeats add nothing to the
    // rank, so at least 4 of the 7 eigenvalues are zero and the solver has to cope with equal
    // ones.
    Study study = invented_study(nsorts, 20, 3);
    for (int i = different; i < nsorts; ++i) study.sorts[i] = study.sorts[i % different];
    return correlate(values_of(study));
}

/// Eigenvalues in ascending order; the eigenvectors replace the matrix, one to a row.
std::vector<double> lapack_eigenvalues(Matrix<double>& a) {
    std::vector<double> values(a.rows());
    // LAPACK leaves the eigenvectors in columns. Read as column-major, the cells of a row-wise
    // matrix have its rows as columns, so each vector ends up in a row; the input is symmetric and
    // looks the same either way.
    EXPECT_EQ(LAPACKE_dsyev(LAPACK_COL_MAJOR, 'V', 'L', a.rows(), a.cells().data(), a.rows(), values.data()), 0);
    return values;
}

TEST(Correlation, IsPearsons) {
    // The third sort has the mean 8 and the deviations -3, 1, -1, 3. With -1.5, -0.5, 0.5, 1.5
    // from the first their products add up to 8, and 8 / sqrt(5 * 20) = 0.8.
    const Study study{0, 4, "", {}, {{"", {1, 2, 3, 4}}, {"", {-1, -2, -3, -4}}, {"", {5, 9, 7, 11}}}};
    const Matrix<double> r = correlate(values_of(study));
    EXPECT_THAT(std::vector(r.cells().begin(), r.cells().end()),
                testing::Pointwise(testing::DoubleNear(1e-6), {1.0, -1.0, 0.8, -1.0, 1.0, -0.8, 0.8, -0.8, 1.0}));
}

// Besides comparing eigenvalues it multiplies the vectors back together, because single vectors
// cannot be compared where eigenvalues coincide. A fatal assertion leaves just this function, so
// the caller's loop goes on to its next matrix.
void expect_eigen_decomposition(const Matrix<double>& a) {
    const int n = a.rows();
    TridiagonalForm form = tred2(a);
    ASSERT_EQ(tql2(form), 0);
    Matrix<double> scratch = a;
    const std::vector<double> expected = lapack_eigenvalues(scratch);
    // The eigenvalues ascend, so the last is the largest and sets the scale of the permitted
    // error.
    const double tolerance = 1e-5 * expected.back();
    const Matrix<float> by_sort = form.z.transposed();
    for (int i = 0; i < n; ++i) {
        ASSERT_NEAR(form.d[i], expected[i], tolerance);
        // Starting at the diagonal is enough for a symmetric matrix. Large ones are sampled: 299
        // sorts give a step of 10, fewer than 30 a step of 1.
        for (int j = i; j < n; j += 1 + n / 30) {
            double rebuilt = 0;
            double product = 0;
            for (int k = 0; k < n; ++k) {
                // Row k of z is eigenvector k, so this sums over the vectors, while the product
                // below tests that rows i and j are orthonormal.
                rebuilt += double{by_sort(i, k)} * form.d[k] * by_sort(j, k);
                product += double{form.z(i, k)} * form.z(j, k);
            }
            ASSERT_NEAR(rebuilt, a(i, j), tolerance);
            ASSERT_NEAR(product, i == j, 5e-5);
        }
    }
}

TEST(SymmetricEigen, AgreesWithLapackAndRebuildsTheMatrix) {
    // With more sorts than statements the matrix is singular: 299 sorts of 3 statements have a
    // rank of at most 2, as each sort's deviations add up to zero.
    const std::pair<int, int> sizes[] = {{1, 9}, {2, 9}, {3, 9}, {12, 60}, {40, 6}, {299, 3}, {299, 200}};
    for (const auto& [nsorts, nstat] : sizes) {
        SCOPED_TRACE(testing::Message() << nsorts << " sorts of " << nstat);
        expect_eigen_decomposition(correlations(nsorts, nstat, 3));
    }
}

TEST(SymmetricEigen, CopesWithIdenticalSorts) {
    for (const int nsorts : {2, 3, 7, 16, 55, 95, 109, 137}) {
        for (const int different : {1, 2, 3, 5}) {
            SCOPED_TRACE(testing::Message() << nsorts << " sorts, " << different << " different");
            expect_eigen_decomposition(with_repeats(nsorts, different));
        }
    }
}

TEST(SymmetricEigen, ReportsWhatDoesNotConverge) {
    // Comparisons with NaN are false, so no off-diagonal element can pass for negligible; the
    // result must then differ from the 0 of success.
    TridiagonalForm form{{1, NAN, 1}, {0, 1, 1}, {3, 3}};
    EXPECT_EQ(tql2(form), 1);
}

TEST(PrincipalComponents, LoadingsAtTheLimitsAreLapacks) {
    Matrix<double> vectors = correlations(299, 200, 8);
    const PrincipalComponents components = principal_components(vectors, 200);
    const std::vector<double> values = lapack_eigenvalues(vectors);
    // Deviations over 200 statements allow at most 199 eigenvalues above zero, so 200 rows can
    // reach 100 percent although there are 299 sorts.
    ASSERT_EQ(components.table.size(), 200);
    EXPECT_NEAR(components.table.back().cumulative_percentage, 100, 1e-3);
    for (int k = 0; k < 8; ++k) {
        const std::span<double> vector = vectors.row(298 - k);
        // An eigenvector may come with either sign, so LAPACK's is turned until its signed squares
        // do not add up to less than zero. Factor k is row 298 - k because LAPACK's order ascends.
        if (sum_of_signed_squares(vector) < 0) negate(vector);
        for (int i = 0; i < 299; ++i) {
            ASSERT_NEAR(components.loadings(i, k), vector[i] * std::sqrt(values[298 - k]), 1e-4);
        }
    }
}

TEST(PrincipalComponents, AnEigenvalueBelowZeroGivesLoadingsOfZero) {
    // The eigenvalues are 1 + 1.00001 and 1 - 1.00001. The second is just below zero, and its
    // square root would make the loadings NaN.
    Matrix<double> corr(2, 2, 1.00001);
    corr(0, 0) = corr(1, 1) = 1;
    const PrincipalComponents components = principal_components(corr, 9);
    ASSERT_LT(components.table[1].eigenvalue, 0);
    EXPECT_EQ(components.loadings(0, 1), 0);
    EXPECT_EQ(components.loadings(1, 1), 0);
}

/// The centroid method as it is defined, adding every column afresh after every reflection. Takes the factor out.
std::vector<double> centroid_by_definition(Matrix<double>& corr) {
    const int n = corr.rows();
    std::vector<double> signs(n, 1);
    std::vector<double> sums(n);
    for (int reflections = 0;; ++reflections) {
        for (int j = 0; j < n; ++j) {
            sums[j] = 0;
            for (int i = 0; i < n; ++i) sums[j] += i == j ? 0 : signs[i] * signs[j] * corr(j, i);
        }
        // Among equal sums the first is reflected, so ties are settled by position. Reflecting it
        // turns its sum positive and raises the total; the limit of 201 ends the search otherwise.
        const auto lowest = std::min_element(sums.begin(), sums.end());
        if (*lowest >= 0 || reflections == 201) break;
        signs[lowest - sums.begin()] *= -1;
    }
    // The estimates stand in for the diagonal that the sums leave out. Two sorts correlating at
    // -0.5: one is reflected, both sums become 0.5, the loadings are 1 / sqrt(2) in size, and
    // their squares give 0.5 again, so one pass suffices.
    std::vector<double> estimates(n, 0.5);
    std::vector<double> loadings(n);
    double change = 1;
    for (int pass = 0; pass < 20 && change > 0.001; ++pass) {
        for (int i = 0; i < n; ++i) loadings[i] = sums[i] + estimates[i];
        const double root = std::sqrt(sum_of(loadings));
        change = 0;
        for (int i = 0; i < n; ++i) {
            loadings[i] *= signs[i];
            loadings[i] /= root;
            change = std::max(change, std::abs(loadings[i] * loadings[i] - estimates[i]));
            estimates[i] = loadings[i] * loadings[i];
        }
    }
    // Subtracts the products of the loadings, so that the next call finds the next factor in what
    // remains. In the example -0.5 + 0.5 leaves 0 between the two sorts.
    for (int i = 0; i < n; ++i) add_weighted(corr.row(i), loadings, -loadings[i]);
    return loadings;
}

TEST(Centroids, RunningSumsChangeNoBitEvenAmongTies) {
    std::vector<Matrix<double>> matrices{with_repeats(30, 4), with_repeats(1, 1), correlations(120, 60, 8)};
    for (unsigned seed = 0; seed < 40; ++seed) matrices.push_back(correlations(25, 3 + seed % 5, 4, seed));
    for (Matrix<double>& corr : matrices) {
        const Matrix<double> factors = extract_centroids(corr, 8).transposed();
        for (int k = 0; k < 8; ++k) {
            // Compared for exact equality: a sum that differed in its last bit could choose
            // another sort among ties and change the whole factor. Each call takes one factor out
            // of corr, so call k must meet column k.
            ASSERT_EQ(std::vector(factors.row(k).begin(), factors.row(k).end()), centroid_by_definition(corr));
        }
    }
}

}  // namespace
}  // namespace tavelind
