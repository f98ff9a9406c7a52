/*
 * Checks matmpi against LAPACK and against the four equations that define the Moore-Penrose
 * inverse. expect_pseudo_inverse makes both checks on one matrix, and most tests only choose the
 * matrices and the rank to ask for. The random tests seed their own generators with constants, so
 * a failure can be repeated.
 */
#include "analysis/pseudo_inverse.h"

#include <gtest/gtest.h>
#include <lapacke.h>

#include <random>

#include "analysis/singular_values.h"

namespace tavelind {
namespace {

Matrix<float> random_matrix(int rows, int columns, std::mt19937& random) {
    Matrix<float> matrix(rows, columns);
    // Gives steps of 0.001 from -1 to 1. The generator's raw output is fixed by the C++ standard,
    // while that of the library distributions is not.
    for (float& value : matrix.cells()) value = static_cast<float>(random() % 2001) / 1000 - 1;
    return matrix;
}

Matrix<float> operator*(const Matrix<float>& a, const Matrix<float>& b) {
    Matrix<float> product(a.rows(), b.columns());
    for (int i = 0; i < a.rows(); ++i) {
        for (int j = 0; j < b.columns(); ++j) {
            for (int k = 0; k < a.columns(); ++k) product(i, j) += a(i, k) * b(k, j);
        }
    }
    return product;
}

void expect_near(const Matrix<float>& found, const Matrix<float>& expected) {
    ASSERT_EQ(found.cells().size(), expected.cells().size());
    // The tolerance grows with the largest expected entry but not below that for 1: entries up to
    // 50 may be off by 0.01, small ones by 0.0002.
    float largest = 1;
    for (const float value : expected.cells()) largest = std::max(largest, std::abs(value));
    for (std::size_t k = 0; k < found.cells().size(); ++k) {
        ASSERT_NEAR(found.cells()[k], expected.cells()[k], 2e-4 * largest);
    }
}

/// The least-squares solution of A X = I, in double precision.
Matrix<float> lapack_pseudo_inverse(const Matrix<float>& a) {
    const int m = a.rows();
    const int n = a.columns();
    // LAPACK overwrites both the matrix and the right-hand sides, so it works on a copy.
    std::vector<double> copy(a.cells().begin(), a.cells().end());
    Matrix<double> x(m, m);
    // The identity goes in as the right-hand sides, and the solution comes back in its place.
    for (int i = 0; i < m; ++i) x(i, i) = 1;
    std::vector<double> s(n);
    int rank = 0;
    // Singular values up to 1e-6 of the largest count as zero.
    EXPECT_EQ(LAPACKE_dgelss(LAPACK_ROW_MAJOR, m, n, m, copy.data(), n, x.cells().data(), m, s.data(), 1e-6, &rank), 0);
    Matrix<float> inverse(n, m);
    // The solution fills the first n of the m rows, which are the leading cells in row order. This
    // needs m >= n.
    std::copy_n(x.cells().begin(), inverse.cells().size(), inverse.cells().begin());
    return inverse;
}

void expect_pseudo_inverse(const Matrix<float>& a, int requested_rank = 0) {
    const PseudoInverse result = matmpi(a, requested_rank);
    ASSERT_EQ(result.ierr, InverseError::none);
    // matmpi gives the inverse transposed, with the shape of a.
    const Matrix<float> x = result.x.transposed();
    expect_near(x, lapack_pseudo_inverse(a));
    // The four conditions: AXA = A, XAX = X, and both AX and XA are symmetric.
    expect_near(a * (x * a), a);
    expect_near((x * a) * x, x);
    expect_near((a * x).transposed(), a * x);
    expect_near((x * a).transposed(), x * a);
}

TEST(PseudoInverse, IsLapacksAndMeetsTheMoorePenroseConditions) {
    std::mt19937 random(1);
    for (int columns = 1; columns <= 8; ++columns) {
        for (const int rows : {columns, columns + 1, 20, 299}) {
            SCOPED_TRACE(testing::Message() << rows << " x " << columns);
            expect_pseudo_inverse(random_matrix(rows, columns, random));
        }
    }
}

TEST(PseudoInverse, CopesWithMissingRank) {
    std::mt19937 random(2);
    for (int zero = 0; zero < 4; ++zero) {
        Matrix<float> a = random_matrix(9, 4, random);
        // A column of zeros, each of the four in turn, leaves rank 3.
        for (int i = 0; i < 9; ++i) a(i, zero) = 0;
        expect_pseudo_inverse(a, 3);
    }
    // A product through an inner dimension of 2 has rank 2, though none of its columns need be
    // zero.
    expect_pseudo_inverse(random_matrix(12, 2, random) * random_matrix(2, 5, random), 2);
    expect_pseudo_inverse(Matrix<float>(5, 3));
}

TEST(PseudoInverse, CopesWithIdenticalRowsWhoseResidueUnderflows) {
    std::mt19937 random(3);
    for (int trial = 0; trial < 1000; ++trial) {
        // Thirteen equal rows have rank 1, so what remains after the first step is rounding
        // residue. Many trials are made because its size depends on the numbers.
        const Matrix<float> a = Matrix<float>(13, 1, 1) * random_matrix(1, 8, random);
        expect_pseudo_inverse(a, 1);
    }
}

TEST(PseudoInverse, CutsOnlyWhatIsFarBelowRounding) {
    Matrix<float> a(3, 3);
    a(0, 0) = 1e-6F;
    a(1, 1) = -1;
    a(2, 2) = 1e-14F;
    // Singular values come in descending order and without sign, so the -1 leads as 1. The rank of
    // 2 then keeps 1e-6 and drops 1e-14.
    EXPECT_EQ(ssvdc(a).s, (std::vector{1.0F, 1e-6F, 1e-14F}));
    EXPECT_EQ(matmpi(a).krank, 2);
}

TEST(PseudoInverse, ReportsWhatItCannotDo) {
    EXPECT_EQ(matmpi(Matrix<float>(3, 5, 1)).ierr, InverseError::too_few_rows);
    EXPECT_EQ(matmpi(Matrix<float>(5, 3, 1), -1).ierr, InverseError::invalid_rank);
    EXPECT_EQ(matmpi(Matrix<float>(5, 3, NAN)).ierr, InverseError::no_convergence);
    EXPECT_NE(ssvdc(Matrix<float>(5, 1, NAN)).info, 0);
    // 1e-40 is a subnormal float, and its reciprocal 1e40 exceeds the largest float, about 3.4e38.
    EXPECT_EQ(matmpi(Matrix<float>(1, 1, 1e-40F)).ierr, InverseError::no_convergence) << "its inverse is infinite";
}

}  // namespace
}  // namespace tavelind
