/*
 * Plays whole rotation sessions through the menu with scripted answers, then compares the screen,
 * the last routine on record and the project's files. The fixture lays down an unrotated matrix of
 * two factors and three sorts before each test. Damaged input, automatic rotation and an outside
 * program have sessions of their own.
 */
#include "support/program_test.h"

namespace tavelind {
namespace {

class Rotation : public ProgramTest {
protected:
    Rotation() { write_file("q.unr", unrotated); }

    const std::string unrotated = matrix_file(2, {"  0.80000   0.12500", " -0.12500   0.70000", "  0.30000  -1.00000"});
};

TEST_F(Rotation, TurnsLogsFlagsAndWritesTheChosenFactors) {
    // The angle of 90 turns factor 1 into the old factor 2, and factor 2 into the old factor 1
    // with its signs reversed. Answering 2 1 near the end writes them in that order, so the first
    // column of q.rot starts with -0.80000.
    menu("5\nn\n1,2\n4\n*\n1\n90\n1e999\n\nn\n\n3\n2\n1 4\n1,3\n\n3\nabc\n1 1 1 1 1 1 1 1 1\n\n2 1\nx\n");
    EXPECT_THAT(screen, HasSubstr(" SUBJ     1     2\n   1     80    13 \n   2    -13    70 \n   3     30  -100 \n"));
    EXPECT_EQ(occurrences(screen, "Number entered is out of range."), 5);
    EXPECT_THAT(screen, HasSubstr("You cannot output more than 8 factors!"));
    EXPECT_EQ(read_file("q.rot"),
              matrix_file(2, {" -0.80000X  0.12500 ", "  0.12500   0.70000 ", " -0.30000X -1.00000 "}));
    EXPECT_EQ(read_file("q.hro"), read_file("q.rot"));
    EXPECT_EQ(read_file("q.qan"), "  FTR#1  FTR#2  ANGLE\r\n\r\n    1      2     90.\r\n");
    EXPECT_EQ(last_routine(), "REVIZAV");
}

TEST_F(Rotation, WithoutAChoiceOnlyTheHandRotationFileKeepsTheTurn) {
    menu("5\nn\n2 2\n*\n1\n30\n\n\nn\nn\n\n");
    EXPECT_THAT(screen, HasSubstr("Not rotated"));
    EXPECT_EQ(all_files(), (Files{{"q.unr", unrotated}}));
    // Factor 2 paired with itself can only be kept or inverted, so 180 changes its signs where 30
    // above turns nothing.
    menu("5\nn\n2 2\n*\n1\n180\n\n\nn\np\n\n\n");
    EXPECT_EQ(read_file("q.hro"),
              matrix_file(2, {"  0.80000  -0.12500 ", " -0.12500  -0.70000 ", "  0.30000   1.00000 "}));
    EXPECT_EQ(read_file("q.rot"), "");
}

TEST_F(Rotation, ALongFlagListCountsWhole) {
    write_file("q.unr", matrix_file(1, std::vector<std::string>(123, "  0.50000")));
    std::string list;
    // These 64 numbers take 216 characters, far beyond one 80-column line, and each must still set
    // its flag.
    for (int sort = 60; sort <= 123; ++sort) list += std::to_string(sort) + ' ';
    const std::string table = repeated("\n", 4);
    menu("5\nn\n" + table + "\nn\n\n" + table + "1\n" + list + "\n" + table + "\n1\n");
    EXPECT_EQ(occurrences(read_file("q.rot"), "X"), 64);
    EXPECT_THAT(screen, HasSubstr("\n 45   50" + blanks(30) + "    60   50X"));
}

TEST_F(Rotation, ADamagedMatrixIsRefusedAndSavedFlagsSurvive) {
    // Besides a file cut short, the damage is stars for a value, a number too large for a float,
    // nine factors and a negative count of sorts.
    for (const std::string& damaged :
         {unrotated.substr(0, unrotated.size() - 21), replaced(unrotated, "0.70000", "*******"),
          replaced(unrotated, "0.70000", "  1e300"), replaced(unrotated, "  2  3", "  9  3"),
          replaced(unrotated, "  2  3", "  2 -3")}) {
        for (const std::string answers : {"5\nn\n", "5\ny\n", "6\n"}) {
            const Files files{{"q.unr", damaged}, {"q.hro", damaged}, {"q.rot", "flags"}};
            folder.reset(files);
            menu(answers);
            EXPECT_THAT(screen, HasSubstr(answers == "5\ny\n" ? "No previous rotation" : "You must run DIVAD"));
            EXPECT_EQ(last_routine(), "(Initial)");
            EXPECT_EQ(all_files(), files);
        }
    }
}

TEST_F(Rotation, VarimaxTakesAtLeastTwoFactorsAndAtMostAll) {
    write_study(invented_study(10, 20, 3));
    const std::pair<std::string, int> cases[] = {{"", 8}, {"1", 2}, {"3", 3}, {"3x", 8}, {"20", 8}};
    for (const auto& [answer, factors] : cases) {
        menu("4\n\n6\n" + answer + "\n");
        // The file starts with its number of factors, and stoi stops after that first number.
        EXPECT_EQ(std::stoi(read_file("q.rot")), factors) << answer;
        EXPECT_EQ(last_routine(), "DEREZEVO/REVIZAV");
    }
}

TEST_F(Rotation, ZenikIsOfferedWhenItLiesBesideTheProgram) {
    // The script succeeds only when its first argument is q, so the later call for q.rot fails.
    write_script("bin/zenik", R"(printf '[%s]' "$@" >>calls; test "$1" = q)");
    menu("5\n\n6\n\ny\nx\n");
    EXPECT_EQ(read_file("calls"), "[q][/qs][q.rot][/qs]");
    EXPECT_EQ(last_routine(), "REVIZAV") << "the second call failed";
    menu("5\nN\n");
    EXPECT_THAT(screen, HasSubstr("Is this a continuation"));
}

}  // namespace
}  // namespace tavelind
