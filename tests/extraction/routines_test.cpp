/*
 * Runs the two extraction routines from the main menu, 3 for centroids and 4 for principal
 * components, on studies written to q.dat. Both leave the correlations in q.cor and the unrotated
 * loadings in q.unr, and the tests read these files back. Refused studies must leave both files as
 * they were.
 */
#include "common/factor_matrix_file.h"
#include "common/sums.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

using Extraction = ProgramTest;

TEST_F(Extraction, TheNumberOfCentroidsFollowsTheAnswerThePresetAndTheSorts) {
    const struct {
        int nsorts, preset;
        std::string answer;
        int factors;
    } cases[] = {{12, 0, "", 7},   {12, 3, "4x", 3},   {12, 3, " 4", 3}, {12, 0, "2", 2},
                 {12, 0, "12", 8}, {12, 0, "1234", 8}, {5, 0, "", 5},    {5, 0, "0", 8}};
    // An empty or unreadable answer falls back on the preset, and without a preset on 7 or the
    // number of sorts if that is smaller. Larger numbers are cut to 8, while 0 gives 8 factors
    // even for 5 sorts.
    for (const auto& [nsorts, preset, answer, factors] : cases) {
        Study study = invented_study(nsorts, 20, 3);
        study.preset_factor_count = preset;
        write_study(study);
        menu("3\n" + answer + "\n");
        // The header starts with the number of factors, and stoi stops at the blank after it. The
        // correlation file keeps the study's preset, not the answer.
        EXPECT_EQ(std::stoi(read_file("q.unr")), factors) << answer;
        EXPECT_EQ(std::stoi(read_file("q.cor")), preset);
    }
}

TEST_F(Extraction, ACommunalityAboveOneIsCappedUnlessDeclined) {
    write_study(invented_study(6, 9, 3));
    for (const std::string answer : {"n\n", "\n"}) {
        // Six answers are enough for one question about each of the six sorts.
        menu("3\n0\n" + repeated(answer, 6));
        ASSERT_THAT(screen, HasSubstr("has a communality of 1."));
        // Skips the title and design records, which take 80 and 68 bytes with their line ends.
        RecordReader reader(read_file("q.unr").substr(80 + 68));
        const Matrix<double> loadings = read_loadings<double>(reader, 6, 8);
        double largest = 0;
        for (int i = 0; i < 6; ++i) largest = std::max(largest, sum_of_squares(loadings.row(i)));
        // Accepting brings the largest communality down to 1; declining must leave it above.
        EXPECT_EQ(std::abs(largest - 1) < 1e-4, answer == "\n");
    }
}

TEST_F(Extraction, TheEigenvalueTablePausesOnTheScreenOnly) {
    write_study(invented_study(50, 45, 3));
    menu("4\n\n\n\nx\n");
    EXPECT_EQ(occurrences(screen, "As Percentages"), 3);
    // Two header records, 50 sorts, two lines of headings and 45 eigenvalues. The table stops at
    // the number of statements when that is below the number of sorts.
    EXPECT_EQ(occurrences(read_file("q.unr"), "\r\n"), 2 + 50 + 2 + 45);
    EXPECT_EQ(last_routine(), "VUDU");
}

TEST_F(Extraction, UnusableSortsLeaveEarlierResultsAlone) {
    Study study = invented_study(5, 9, 2);
    // Formatted before sort 4 is made constant, so the edited headers below start from a usable
    // study.
    const std::string good = format_raw_data(study);
    study.sorts[3].qout.assign(9, 1);
    const struct {
        std::string raw_data, message;
        int status;
    } cases[] = {{replaced(good, "  5  9", "  6  9"), "you must run ZODOVU", 0},
                 {replaced(good, "  5  9", "  0  9"), "you must run ZODOVU", 0},
                 {replaced(good, "  5  9", "  5201"), "beyond the limits", 0},
                 {replaced(good, "P2        ", "P2        x"), "alphabetical data in  numeric", 0},
                 {format_raw_data(study), " ERROR!! Case No  4 has zero Variance --cannot", 1}};
    for (const auto& [raw_data, message, status] : cases) {
        for (const std::string routine : {"3", "4"}) {
            folder.reset({{"q.dat", raw_data}, {"q.cor", "old"}, {"q.unr", "old"}});
            EXPECT_EQ(menu(routine + "\n\nx\n"), status);
            EXPECT_THAT(screen, HasSubstr(message));
            EXPECT_EQ(last_routine(), "(Initial)");
            // Both old files must survive, so nothing may be written before the whole study has
            // proved usable.
            EXPECT_EQ(read_file("q.cor") + read_file("q.unr"), "oldold");
        }
    }
}

}  // namespace
}  // namespace tavelind
