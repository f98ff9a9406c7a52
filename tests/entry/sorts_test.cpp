/*
 * Tests the entry of designs and sorts, from single functions up to whole menu sessions. The first
 * tests call the design dialog, the grid drawing and the fault check directly. The Sorts fixture
 * then types a study of four sorts through the menu, and its tests edit, damage or protect q.dat
 * and the snapshot q.raw before running the menu again. They compare the screen, the stored study
 * and often the whole folder, since no input or damage may cost the user data without notice.
 */
#include <numeric>

#include "entry/design_entry.h"
#include "entry/grid_drawing.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

TEST(DesignEntry, AcceptsRejectsOrCancels) {
    // The first dialog gives bad answers before good ones: 201 statements, a range from -7 or up
    // to 14, too few depths, a depth of 51. The depths finally taken add up to the 28 statements,
    // and the extra 9 is ignored. In the fourth case they add up to 28 for 30 statements, so the
    // design is rejected.
    const std::pair<std::string, DesignEntry> cases[] = {
        {"\n2\n201\n28\n-7\n-4\n14\n4\n2 3\n2 51 3 4 4 4 3 3 2\n2,3,3 4 4 4 3 3 2 9\n", DesignEntry::accepted},
        {"33\n-4\n5\n2 3 3 4 4 5 4 3 3 2\n", DesignEntry::accepted},
        {"33\n-6\n3\n2 3 3 4 4 5 4 3 3 2\n", DesignEntry::rejected},
        {"30\n-4\n4\n2 3 3 4 4 4 3 3 2\n", DesignEntry::rejected},
        {"9\n5\n2\n9\n", DesignEntry::rejected},
        {"9\n-2\n-1\n1\n2 2 3 2\n", DesignEntry::cancelled},
        {"9\n-2\n", DesignEntry::cancelled}};
    for (const auto& [answers, expected] : cases) {
        ScriptedConsole console(answers);
        Study study;
        EXPECT_EQ(init(console, study), expected) << answers;
    }
}

std::vector<std::string> drawn(const Design& design, const SortGrid& grid) {
    ScriptedConsole console;
    prtsrt(console, design, grid, 1, "Ann");
    std::vector<std::string> lines;
    // Blanks at line ends are cut off, so the expected drawings need not spell them out.
    for (const std::string_view line : words(console.screen, "\n")) lines.push_back(without_trailing_blanks(line));
    return lines;
}

TEST(Grid, IsFramedLikeTheDesignEvenWhenTheSortIsNot) {
    EXPECT_THAT(
        drawn({-1, 1, {0, 0, 0, 0, 0, 1, 2, 1}}, SortGrid({-1, -1, -1, 1})),
        ElementsAre("                             -1    0    1",  //
                    "                           !----!----!----!", "                           !  1 !    !  4 !",
                    "                           !----!----!----!",
                    "                              2 !    !",  //
                    "                                !----!",  //
                    "                              3",         //
                    " SubjNo:  1  ID: Ann"));
}

TEST(Grid, EveryDesignShowsEveryNumberWholeUnderItsHeading) {
    Design widest{-6, 13};
    widest.vertsz.fill(2);
    Design fifteen = widest;
    fifteen.hi = 8;
    for (const Design& design : {widest, fifteen, Design{-6, 0, {2, 0, 3, 4, 3, 0, 2}}, Design{-6, -3, {1, 3, 2, 1}}}) {
        SortGrid grid;
        for (int value = design.lo; value <= design.hi; ++value) {
            // Values from -6 to 13 give 114 to 133, 144 to 163 and 174 to 193, so each number has
            // three digits and occurs once in the grid.
            grid.column(value) = {120 + value, 150 + value, 180 + value};
        }
        const std::vector<std::string> lines = drawn(design, grid);
        for (int value = design.lo; value <= design.hi; ++value) {
            // A heading is as wide as the numbers, so both must start at the same position. The
            // added blank lets the last heading match after its trailing blanks were cut off.
            const std::size_t column = (lines[0] + ' ').find(integer_field(value, 3) + ' ');
            for (const int number : grid.column(value)) {
                EXPECT_THAT(lines,
                            testing::Contains(testing::ResultOf(
                                [&](const std::string& line) { return line.find(std::to_string(number)); }, column)));
            }
        }
        EXPECT_THAT(lines, testing::Each(testing::SizeIs(testing::Le(80))));
    }
}

TEST(SortCheck, GivesUpOnHopelessSorts) {
    SortGrid grid;
    grid.column(0) = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2, 3, 4, 5, 6};
    // Six numbers, 1 to 6, come twice, but the list stops at five.
    EXPECT_THAT(find_faults(grid, 10).dupl, ElementsAre(1, 2, 3, 4, 5));
    grid.column(-1).resize(21);
    std::iota(grid.column(-1).begin(), grid.column(-1).end(), 11);
    // Column -1 holds 11 to 31, which is 21 numbers above the limit of ten, and 20 of them are
    // listed.
    EXPECT_EQ(find_faults(grid, 10).toobig.size(), 20);
    EXPECT_EQ(find_faults(grid, 10).zero.size(), 10);
}

class Sorts : public ProgramTest {
protected:
    Sorts() {
        menu(typing_sorts);
        typed = stored_study();
        text = read_file("q.dat");
        damaged = replaced(text, "Bob       -1", "Bob       -l");
    }

    Study typed;
    // The exact bytes of q.dat after typing, from which tests make their edited files and to which
    // they compare a restored one.
    std::string text;
    std::string damaged;
};

TEST_F(Sorts, WhatIsTypedIsStored) {
    // The second line holds the range and then 20 depths for columns -6 to 13: four zeros, the
    // depths 1 2 3 2 1 for -2 to 2, and eleven zeros.
    EXPECT_EQ(text, text_field("  0  4  9 Typed", 78) + "\r\n -2  2  0  0  0  0  1  2  3  2  1" + repeated("  0", 11) +
                        "\r\nAnn       -2-1-1 0 0 0 1 1 2\r\nBob       -1-2 0-1 0 1 0 2 1\r\n"
                        "Cy        -1 0 1 0-2 2 1 0-1\r\nDee        0 0 2-2-1 1 0 1-1\r\n");
    EXPECT_THAT(screen,
                HasSubstr("more than once.\n       3\n The following statements have not been entered\n       6\n"));
}

TEST_F(Sorts, InvalidPilesAreAskedAgainAndFreeDistributionsPass) {
    // The three refused piles hold a negative number, a letter, and 51 numbers. Then four
    // statements go to -2, where the 0 is passed over, and five to 2: the sum is -8 + 10 = 2 and
    // the mean 2/9.
    menu("2\na\nEve\n1 -2\n3 x\n" + repeated("1 ", 51) + "\n1 0 2 3 4\n\n\n\n5 6 7 8 9\n\nn\nx\n");
    EXPECT_EQ(occurrences(screen, "Last input was invalid"), 3);
    EXPECT_THAT(screen, HasSubstr("The Sum is   2.00,  and the Mean is  0.22,  for Subject  5 Eve"));
    EXPECT_THAT(stored_study().sorts.back().qout, ElementsAre(-2, -2, -2, -2, 2, 2, 2, 2, 2));
}

TEST_F(Sorts, WhatIsAbandonedOrFlatChangesNothing) {
    const std::string abandoned_change = "c\n1\n\ny\n0\n\nq\nn\n";
    // Fay has all nine statements in one pile, so her values do not differ and the sort is
    // dropped. Eve is given up halfway, and the changes to Ann are not kept.
    menu("2\n" + abandoned_change + "c\n1\n\n\nn\n" + "a\nEve\n1\nq\n\nFay\n1 2 3 4 5 6 7 8 9\n\n\n\n\nn\nc\n2\ny\n");
    EXPECT_EQ(occurrences(screen, "have not been entered"), 1) << "the sort has its counts again";
    EXPECT_EQ(occurrences(screen, "This sort is dropped!"), 1);
    EXPECT_EQ(read_file("q.dat"), text);
}

TEST_F(Sorts, AreRenamedChangedAndDeleted) {
    // After Ann is deleted Bob is number 1. His statements 2 and 8 trade places between -2 and 2,
    // and the new name is cut to eight characters.
    menu("2\nd\n5\n1\nn\nd\n1\ny\nc\n1\ny\nRoberta L.\ny\n-2\n8\n2\n2\n\nn\n\n\nx\n");
    EXPECT_THAT(screen, HasSubstr("This is not a valid Q-Sort number - 5\n"));
    EXPECT_THAT(screen, HasSubstr(" Depth of Columns --   1  2  3  2  1\n\n Sorts Entered    --    3\n"));
    EXPECT_THAT(stored_study().sorts,
                ElementsAre(Sort{"Roberta ", {-1, 2, 0, -1, 0, 1, 0, -2, 1}}, typed.sorts[2], typed.sorts[3]));
    // The snapshot still has the four sorts from before the deletion.
    EXPECT_EQ(read_file("q.raw"), format_statement_wise(typed));
}

TEST_F(Sorts, TheSnapshotIsTakenAtMostOnceInARunAndBeforeAnyChange) {
    // The routine is entered twice in one run. A second snapshot would hold three sorts and lose
    // the state from before the deletion.
    menu("2\nd\n1\ny\nx\n2\nx\n");
    EXPECT_EQ(read_file("q.raw"), format_statement_wise(typed));
    folder.reset();
    menu(typing_sorts + "2\nx\n");
    // A run that typed the study itself takes no snapshot on coming back to the routine.
    EXPECT_FALSE(is_file("q.raw"));
}

TEST_F(Sorts, The299thIsSavedAtOnceAndA300thRefused) {
    typed.sorts.resize(298, typed.sorts[0]);
    write_study(typed);
    // The new sort brings 298 to 299, the limit, and the program stops for it. The second attempt
    // to add one is refused, so the count stays there.
    menu("2\na\nLast\n1\n2 3\n4 5 6\n7 8\n9\n\n2\na\nx\nx\n");
    EXPECT_THAT(screen, HasSubstr("The program must now stop."));
    EXPECT_THAT(screen, HasSubstr("at most 299 sorts"));
    EXPECT_EQ(stored_study().person(), 299);
}

TEST_F(Sorts, ADamagedFileIsKeptWhenTheCopyReplacesIt) {
    // An ordinary visit to the routine leaves a good q.raw to fall back on.
    menu("2\nx\n");
    write_file("q.dat", damaged);
    menu("2\nx\n");
    EXPECT_THAT(screen, HasSubstr("q.dat: line 4 has a field that is not a number; using the older q.raw"));
    EXPECT_EQ(all_files(), (Files{{"q.dat", text}, {"q.dat.bak", damaged}, {"q.raw", format_statement_wise(typed)}}));
}

TEST_F(Sorts, WithBothFilesDamagedANewStudyStartsEmptyAndBothAreKept) {
    folder.reset({{"q.dat", damaged}, {"q.dat.bak", "earlier"}, {"q.raw", "junk\n"}});
    menu("2\nNew\n3\n-1\n1\n1 1 1\nx\n2\nx\n");
    EXPECT_EQ(stored_study().person(), 0);
    // The name q.dat.bak is taken, so the damaged file goes to q.dat.bak1 and the earlier backup
    // is not overwritten.
    EXPECT_EQ(read_file("q.dat.bak") + read_file("q.dat.bak1") + read_file("q.raw.bak"),
              "earlier" + damaged + "junk\n");
}

TEST_F(Sorts, TextThatReadingPassesOverIsAnnouncedAndKeptBeforeItIsDropped) {
    const struct {
        std::string file;
        int unread_line;
    } cases[] = {{replaced(text, "  4  9", "  0  9"), 3},
                 {replaced(text, "  4  9", "  4  8"), 3},
                 {text + "\r\nEve        0 0 2-2-1 1 0 1-1", 8},
                 {replaced(text, " Typed", "*Typed"), 1},
                 {replaced(text, "Typed", "Typed" + repeated(".", 64)), 1},
                 {replaced(text, "Bob       ", "Bob Miller"), 4},
                 {replaced(text, "\r\nBob", "   \r\nBob") + "\r\n  \n\x1A", 0}};
    for (const auto& [file, line] : cases) {
        SCOPED_TRACE(file);
        folder.reset({{"q.dat", file}});
        menu("2\nd\n1\ny\nx\n2\nx\n");
        EXPECT_EQ(occurrences(screen, "passed over"), line > 0);
        // The notice comes once although the routine is entered twice, because the first save has
        // already replaced the file.
        EXPECT_EQ(occurrences(screen, "passed over text from line " + std::to_string(line) + '\n'), line > 0);
        EXPECT_EQ(read_file("q.dat.bak"), line > 0 ? file : "");
        // With a backup there are three files: q.dat, its backup and q.raw.
        EXPECT_EQ(all_files().size(), line > 0 ? 3 : 2);
    }
}

TEST_F(Sorts, TextPassedOverInTheCopyIsKeptWhenTheNextSnapshotReplacesIt) {
    const std::string copy = replaced(format_statement_wise(typed), "  4  9", "  3  9");
    folder.reset({{"q.raw", copy}});
    menu("2\nx\n");
    EXPECT_THAT(screen, HasSubstr(" q.raw: read 3 sorts of 9 statements, but passed over text from line 3\n"));
    // The first run still reads from the copy; it is this second run whose snapshot replaces it,
    // so the old one must be set aside.
    menu("2\nx\n");
    EXPECT_EQ(read_file("q.raw.bak"), copy);
}

TEST_F(Sorts, AFileOfOneEmptyLineIsUnreadableRatherThanBeyondTheLimits) {
    // The distinction matters because an unreadable q.dat is replaced from q.raw, while a study
    // beyond the limits stops the routine and leaves both files alone.
    folder.reset({{"q.dat", "\r\n"}, {"q.raw", format_statement_wise(typed)}});
    menu("2\nx\n");
    EXPECT_THAT(screen, HasSubstr("q.dat: line 2 is missing or incomplete; using the older q.raw"));
    EXPECT_EQ(read_file("q.dat"), text);
    folder.reset({{"q.raw", "\n"}});
    menu(typing_sorts);
    EXPECT_EQ(read_file("q.dat"), text);
}

TEST_F(Sorts, AStudyBeyondTheLimitsIsLeftAlone) {
    // One step past each limit: 300 sorts, -1 sorts, 201 statements, a range from -7 and a depth
    // of 51. A good q.raw lies beside the file and must not be used in its place.
    const std::pair<std::string, std::string> edits[] = {
        {"  4  9", "300  9"}, {"  4  9", " -1  9"}, {"  4  9", "  4201"}, {" -2  2", " -7  2"}, {"  3  2", " 51  2"}};
    for (const auto& [good, bad] : edits) {
        const Files files{{"q.dat", replaced(text, good, bad)}, {"q.raw", format_statement_wise(typed)}};
        folder.reset(files);
        menu("2\nx\n");
        EXPECT_THAT(screen, HasSubstr("beyond the limits")) << bad;
        EXPECT_EQ(last_routine(), "(Initial)");
        EXPECT_EQ(all_files(), files);
    }
}

TEST_F(Sorts, ValuesOutsideTheDesignAreResetUntilThereAreTooMany) {
    Study study = typed;
    // Fills the first two sorts and three values of the third, 9 + 9 + 3 = 21, with a 7 outside
    // the range -2 to 2.
    for (int k = 0; k < 21; ++k) study.sorts[k / 9].qout[k % 9] = 7;
    write_study(study);
    EXPECT_EQ(menu("2\nx\n"), 0);
    EXPECT_THAT(screen, HasSubstr(" Warning: Subj:  3 Statem:  3 - respns   7 is out of range. Reset to   0\n"));
    EXPECT_THAT(stored_study().sorts[0].qout, testing::Each(0));

    // The 22nd bad value is one too many: the program ends with status 1 and the file keeps its
    // values.
    study.sorts[3].qout[0] = 7;
    write_study(study);
    EXPECT_EQ(menu("2\nx\n"), 1);
    EXPECT_EQ(stored_study(), study);
}

TEST_F(Sorts, AfterAFailedSaveTheUserTriesAgainUnlessNothingWasTyped) {
    write_protect("q.dat");
    // Nothing was changed, so the failed save does not hold the user back and the second x ends
    // the program.
    EXPECT_EQ(menu("2\nx\nx\n"), 0);
    EXPECT_EQ(last_routine(), "(Initial)");
    lift_protection_when_told("q.dat");
    // There is one x more than usual: after the first save fails, leaving the routine again saves
    // the deletion, and the last x ends the program.
    menu("2\nd\n1\ny\nx\nx\nx\n");
    EXPECT_EQ(stored_study().person(), 3);
    EXPECT_EQ(last_routine(), "ZODOVU");
}

}  // namespace
}  // namespace tavelind
