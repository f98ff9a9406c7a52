/*
 * Checks the arithmetic behind factor rotation on matrices small enough to work out by hand. The
 * tests call the routines directly, without dialogue or files, and compare the results with known
 * figures. Loadings for two factors come from one helper, a pair of values to a row.
 */
#include <cmath>

#include "rotation/character_plot.h"
#include "rotation/number_list.h"
#include "rotation/plane_rotation.h"
#include "rotation/pre_flags.h"
#include "rotation/varimax.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

template <class Real>
Matrix<Real> two_factors(const std::vector<Real>& values) {
    Matrix<Real> loadings(count_of(values) / 2, 2);
    std::copy(values.begin(), values.end(), loadings.cells().begin());
    return loadings;
}

TEST(Varimax, FindsSimpleStructureFromEveryAngle) {
    const Matrix<double> simple = two_factors<double>({0.9, 0, 0.7, 0, -0.3, 0, 0, 0.8, 0, 0.5, 0, 0});
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const double c = std::cos(degrees * M_PI / 180);
        const double s = std::sin(degrees * M_PI / 180);
        Matrix<double> turned = simple;
        for (int i = 0; i < 6; ++i) {
            turned(i, 0) = simple(i, 0) * c - simple(i, 1) * s;
            turned(i, 1) = simple(i, 0) * s + simple(i, 1) * c;
        }
        const Matrix<double> found = calcit(turned);
        // Varimax may return the factors in either order, so the 0.9 of the first row tells which
        // column is which.
        const int first = found(0, 0) > 0.5 ? 0 : 1;
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(found(i, first), simple(i, 0), 1e-3) << degrees;
            EXPECT_NEAR(found(i, 1 - first), simple(i, 1), 1e-3) << degrees;
        }
    }
}

TEST(Varimax, AZeroNumeratorOverANegativeDenominatorTurnsBy45Degrees) {
    // With x*x - y*y = 0.28 and 2xy = 0.96 or -0.96, the varimax numerator is 0 and the
    // denominator -1.84. Four times the angle is then 180 degrees, and the 45 degree turn gives
    // 0.8 - 0.6 and 0.8 + 0.6, both over the root of 2.
    const Matrix<double> found = calcit(two_factors<double>({0.8, 0.6, 0.8, -0.6}));
    EXPECT_NEAR(found(0, 0), 0.2 / std::sqrt(2), 1e-5);
    EXPECT_NEAR(found(0, 1), 1.4 / std::sqrt(2), 1e-5);
}

TEST(PlaneRotation, AFactorPairedWithItselfIsOnlyKeptOrInverted) {
    const std::pair<float, float> cases[] = {{180, -0.5F}, {90, -0.5F}, {-90, 0.5F}, {360, 0.5F}, {9000180, -0.5F}};
    for (const auto& [degrees, expected] : cases) {
        Matrix<float> loadings(1, 1, 0.5F);
        EXPECT_TRUE(rotate(loadings, {1, 1}, degrees));
        EXPECT_NEAR(loadings(0, 0), expected, 4e-6) << degrees;
    }
}

TEST(PreFlags, NeedMoreThanHalfTheCommunalityAndSignificance) {
    // Only 0.4 and -0.6 pass both tests: 0.3 has over half its row's communality but is too small
    // for a count of 36, and 0.5 beside 0.5 has exactly half.
    const Matrix<char> flags = preflg(two_factors<float>({0.4F, 0.1F, 0.3F, 0.25F, 0.5F, 0.5F, 0, 0, 0.2F, -0.6F}), 36);
    EXPECT_EQ(std::string(flags.cells().begin(), flags.cells().end()), "X        X");
}

TEST(NumberList, HasRangesStarsAndNoWayToAWrongNumber) {
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"1-3, 7", {1, 2, 3, 7}}, {"4-*", {4, 5, 6}},     {"5-3", {}}, {"2 2", {2, 2}}, {"1a2", {12}}, {"1001", {1000}},
        {"-2", {0, 1, 2}},        {blanks(78) + "12", {}}};
    for (const auto& [answer, numbers] : cases) EXPECT_EQ(inline_(answer, 6), numbers) << answer;
}

TEST(CharacterPlot, PlacesSortsAndShowsCollisions) {
    const Matrix<float> loadings = two_factors<float>({0, 0.5F, 1, -1, 1, -1, 1.2F, 0, -0.05F, 0});
    for (const bool stars : {false, true}) {
        Rotat2 canvas = ingrph({1, 2});
        ldgrph(canvas, loadings, {1, 2}, {{1, 2, 3, 4, 5}, stars});
        const std::span<const char> axis = canvas.grph.row(11);
        // Zero is column 23 and a unit takes 24 columns, so 0.5 lands in column 35.
        EXPECT_EQ(std::string(axis.begin(), axis.end()),
                  std::string("-----------:-----------+-----------") + (stars ? '*' : '1') + "----------- 2");
        // Sorts 2 and 3 share this point, so a + replaces both marks in either mode.
        EXPECT_EQ(canvas.grph(1, 0), '+');
        EXPECT_EQ(canvas.grph(12, 23), stars ? '*' : '5');
    }
}

}  // namespace
}  // namespace tavelind
