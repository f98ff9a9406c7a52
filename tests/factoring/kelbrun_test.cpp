/*
 * Tests the program that estimates communalities by repeating a centroid extraction. One test
 * calls iterate_centroids() directly on a matrix with a known solution; the others write a .cor
 * file, run the program with a typed project name, and inspect its report in .lis and its factors
 * in .unr. Without a result the program must return 1 and leave all files alone.
 */
#include "factoring/kelbrun.h"

#include "common/correlation_file.h"
#include "factoring/iterated_centroids.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

class Kelbrun : public ProgramTest {
protected:
    // Calls the program itself rather than the main menu; the answer is the project name it asks
    // for.
    int kelbrun(const std::string& answers = "q\n") {
        ScriptedConsole console(answers);
        const int status = run_kelbrun(console, disk);
        screen = console.screen;
        return status;
    }

    // The preset in the header is the number of factors the program is to extract, and 200 is the
    // number of statements.
    static std::string correlation_file(int preset, const Matrix<double>& matrix) {
        return format_correlations(format_header({preset, matrix.rows(), 200, "Title"}), "design", matrix);
    }

    /// Exactly what two factors explain, with 1 on the diagonal.
    template <class Real>
    static Matrix<Real> two_factor_correlations() {
        const double loadings[6][2] = {{0.8, 0.1}, {0.7, 0.2}, {0.6, -0.1}, {0.1, 0.8}, {0.2, 0.6}, {-0.1, -0.7}};
        Matrix<Real> matrix(6, 6, 1);
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) {
                // Sorts 1 and 2, for example, correlate at 0.8 * 0.7 + 0.1 * 0.2 = 0.58. The
                // diagonal stays at 1, so the communalities have to be found.
                if (i != j) matrix(i, j) = Real(loadings[i][0] * loadings[j][0] + loadings[i][1] * loadings[j][1]);
            }
        }
        return matrix;
    }
};

TEST_F(Kelbrun, RecoversKnownCommunalities) {
    const Factoring factoring = iterate_centroids(two_factor_correlations<float>(), 200, 2);
    ASSERT_EQ(factoring.ending, Ending::settled);
    // These are the sums of squared loadings by row, such as 0.8 * 0.8 + 0.1 * 0.1 = 0.65. The
    // last extraction counts, as the earlier ones used rougher estimates.
    EXPECT_THAT(factoring.extractions.back().communalities,
                testing::Pointwise(testing::FloatNear(0.005F), {0.65F, 0.53F, 0.37F, 0.65F, 0.40F, 0.50F}));
    for (const float residual : factoring.residuals.cells()) EXPECT_NEAR(residual, 0, 0.002);
}

TEST_F(Kelbrun, WritesItsLogAndItsFactorsBesideTheCorrelations) {
    write_file("DATA/ABCDEFGH.COR", correlation_file(2, two_factor_correlations<double>()));
    // The typed name is cut to eight characters, and the backslash and the lower case still lead
    // to the existing folder and file. The results take the folder's own spelling but the project
    // name as typed.
    EXPECT_EQ(kelbrun("data\\abcdefghij\n"), 0);
    EXPECT_EQ(screen, " Enter a One Word Project Name: \nStop - Program terminated.\n");
    EXPECT_THAT(read_file("DATA/abcdefgh.unr"),
                testing::MatchesRegex("  2  6200 Title {63}\r\ndesign {60}\r\n((  [ -]\\.[0-9]{5} ){2}\r\n){6}"));
    EXPECT_THAT(read_file("DATA/abcdefgh.lis"), testing::ContainsRegex("^(  \\.[0-9]{4}){6}\r\n   2   1\r\n"));
}

TEST_F(Kelbrun, EstimatesThatNeverSettleAreSaidToAndStillWritten) {
    Matrix<double> matrix = two_factor_correlations<double>();
    // No real data can correlate like this: sorts 2 and 3 both reach 0.95 with sort 1 but only
    // 0.40 with each other, which makes the determinant of the three negative. Both halves are
    // changed, since an asymmetric matrix would be refused.
    matrix(0, 1) = matrix(1, 0) = matrix(0, 2) = matrix(2, 0) = 0.95;
    write_file("q.cor", correlation_file(2, matrix));
    EXPECT_EQ(kelbrun(), 0);
    EXPECT_THAT(screen, HasSubstr(" Communality estimates did NOT converge after  30 Iterations\n"));
    EXPECT_THAT(read_file("q.lis"), testing::AllOf(HasSubstr("\r\n 1.0000"), HasSubstr("   2  31\r\n \r\n")));
    EXPECT_THAT(read_file("q.unr"), testing::StartsWith("  2  6"));
}

TEST_F(Kelbrun, WithoutAResultItSaysWhyFailsAndChangesNothing) {
    Matrix<double> asymmetric(2, 2, 1);
    asymmetric(0, 1) = -1;
    const std::string good = correlation_file(0, two_factor_correlations<double>());
    const std::pair<std::string, std::string> cases[] = {
        {correlation_file(1, two_factor_correlations<double>()), "Fewer than two factors"},
        {correlation_file(0, Matrix<double>(3, 3)), "Fewer than two factors"},
        {correlation_file(0, {}), "Fewer than two factors"},
        {correlation_file(0, asymmetric), "no symmetric correlation matrix"},
        {correlation_file(0, Matrix<double>(121, 121)), "the limit is 120"},
        {good.substr(0, good.size() - 5), "q.cor: line 8 is missing"},
        {"", "q.cor: line 1 is missing"}};
    for (const auto& [correlations, message] : cases) {
        const Files files{{"q.cor", correlations}, {"q.lis", "report"}, {"q.unr", "factors"}};
        folder.reset(files);
        EXPECT_EQ(kelbrun(), 1);
        EXPECT_THAT(screen, HasSubstr(message));
        EXPECT_EQ(all_files(), files);
    }
    // Input that ends before a project name is given is a failure too.
    EXPECT_EQ(kelbrun(""), 1);
}

}  // namespace
}  // namespace tavelind
