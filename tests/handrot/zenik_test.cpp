/*
 * Runs the hand rotation program with scripted keys and judges it by its last picture, its
 * terminal output and the files it leaves. The fixture lays out a study "q" of two sorts; zenik()
 * or press() then runs the program on a fresh display, and shows() and colour_at() examine the
 * picture that remains. The tests cover the command line, loading, turning, plotting, flagging,
 * leaving, and saving that fails.
 */
#include "handrot/zenik.h"

#include "graphics/small_font.h"
#include "handrot/study_name.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

// What zenik() returns when the keys run out before the program ends; the last picture can then
// still be examined.
constexpr int still_running = -1;

class Zenik : public ProgramTest {
protected:
    // The texts are members and so are initialised before this body runs, although they are
    // declared further down.
    Zenik() { folder.reset({{"q.unr", unrotated}, {"q.rot", rotated}}); }

    int zenik(const std::vector<std::string>& arguments, const Keys& keys, const std::string& at_terminal = "") {
        ScriptedConsole terminal(at_terminal);
        // A new display for each run, so pictures and frame counts do not carry over. The hook is
        // copied from the fixture, so on_show has to be set before the call.
        display.emplace(keys);
        display->on_show = on_show;
        int status = still_running;
        try {
            status = run_zenik(terminal, *display, disk, arguments);
        } catch (const OutOfKeys&) {
        }
        screen = terminal.screen;
        return status;
    }

    template <class... Parts>
    int press(const Parts&... keys) {
        // Names the rotated file and suppresses the banners, so the first key already goes to the
        // tables.
        return zenik({"q.rot", "/qs"}, Keys(keys...));
    }

    Colour colour_at(Point at) const { return display->picture.pixels()[at.y * Canvas::width + at.x]; }

    /// Whether the last picture has this text, on white, at this place.
    bool shows(Point at, std::string_view text, Colour colour = Colour::black, int size = natural_size) const {
        // Draws the text once more on a copy of the picture, over a white bar the size of its ink.
        // If it was there already, the copy does not change. A text of blanks therefore tests that
        // the place is empty.
        Canvas expected = display->picture;
        const StrokedFont font = small_font();
        expected.bar({{at.x + 1, at.y + 3}, {at.x + text_width(text, font, size) - 1, at.y + 9}}, Colour::white);
        expected.text(at, text, colour, font, size);
        return std::ranges::equal(expected.pixels(), display->picture.pixels());
    }

    bool asks_to_save() const { return shows({80, 220}, "Data has been modified. Save?"); }

    /// Write-protects a file until the window has told of this many failures to write it.
    void protect_until_told(const Path& file, int failures) {
        write_protect(file);
        // The count is kept in the fixture, so the failures may be spread over several runs.
        failures_to_come = failures;
        on_show = [this, file] {
            const std::string message = "The " + file.extension().native() + " file was NOT saved ! See the terminal.";
            // Evaluated from left to right: the count goes down just when a picture shows the
            // message, and at zero the file becomes writable again.
            if (shows({80, 220}, message, Colour::red, natural_size + 2) && --failures_to_come == 0) {
                permissions(file, std::filesystem::perms::owner_all);
            }
        };
    }

    void use_sorts(int count) {
        write_file("q.rot", matrix_file(2, std::vector<std::string>(count, "  0.50000   0.25000")));
    }

    // Three factors, no flags.
    const std::string unrotated = matrix_file(3, {"  0.50000   0.25000   0.10000", " -0.20000   0.90000   0.30000"});
    // Two factors and two sorts. A capital X is a flag; the small x is there to be ignored.
    const std::string rotated = matrix_file(2, {"  0.50000X  0.50000x", " -1.00000   0.00000X"});
    const Keys save_all{Key::f8, "*"};
    std::optional<ScriptedDisplay> display;
    std::function<void()> on_show;
    int failures_to_come = 0;
};

TEST_F(Zenik, TheCommandLineDecidesOnBannersAndStudy) {
    const std::string absolute = folder.path() / "q.rot";
    const struct {
        std::vector<std::string> arguments;
        bool banners, loads;
    } cases[] = {{{"/Qs"}, false, false},
                 {{"/qs", absolute}, false, true},
                 {{"Q.ROT"}, true, true},
                 {{"q.rot", "b"}, true, false},
                 {{"q.rot", "/qs", "c"}, true, false},
                 {{"/?", "b", "c", "d"}, true, false},
                 {{}, true, false}};
    // The options count with at most one study beside /qs, in either case. Surplus arguments make
    // the program start as if it had none: banners and no study. "/?" among four is ignored
    // likewise.
    for (const auto& [arguments, banners, loads] : cases) {
        EXPECT_EQ(zenik(arguments, Keys("a"), "a"), still_running);
        EXPECT_EQ(display->frames, banners ? 80 + 100 : 0);
        EXPECT_EQ(shows({80, 28}, " 0.50"), loads);
    }
}

TEST_F(Zenik, UsageAndEscapeNeedNoDisplay) {
    // Among three arguments, in contrast, "/?" is heeded wherever it stands.
    EXPECT_EQ(zenik({"a", "b", "/?"}, Keys()), 0);
    EXPECT_THAT(screen, HasSubstr("\n\nUsage:\nzenik [/?] [/qs] [<study>[.<ext>]]\n"));
    EXPECT_FALSE(display->is_open);
    EXPECT_EQ(zenik({}, Keys(), "\x1B"), 0);
    EXPECT_FALSE(display->is_open);
}

TEST_F(Zenik, StudyNamesAreSplitInTheirLastComponent) {
    folder.reset({{"wave.2.unr", unrotated}, {"wave.3.dat", "sorts"}, {"WAVE.4.STA", ""}});
    // Folder, name and extension in capitals. wave.2, wave.3 and wave.4 would split like a.b.c,
    // but files with these names and a further extension exist, so the dot belongs to the name.
    const std::pair<std::string, NamedStudy> cases[] = {{"data\\study.rot", {"data\\", "study", ".ROT"}},
                                                        {"../ab", {"../", "ab", ""}},
                                                        {"a.b.c", {"", "a", ".B.C"}},
                                                        {"my.study", {"", "my.study", ""}},
                                                        {"wave.2", {"", "wave.2", ""}},
                                                        {"wave.3", {"", "wave.3", ""}},
                                                        {"wave.4", {"", "wave.4", ""}}};
    for (const auto& [typed, expected] : cases) EXPECT_EQ(SplitStudyName(typed), expected) << typed;
}

TEST_F(Zenik, LoadsByNameKeepsFactorsAndSavesBesideTheFileInTheOrderTyped) {
    folder.reset({{"Dir/Town.UNR", unrotated}, {"Dir/town.dat", "\n\nAnn       1\n"}});
    // Of the numbers of factors typed, 4 and 0 do not suit a file with three, and 2 is taken. In
    // the save, 3 is then out of range, Backspace removes the 1 and it is typed again, which
    // leaves the order 2, 1.
    zenik({"/qs"}, Keys(Key::f2, "dir\\towx", Key::backspace, Key::left, "n\r", "xn", "402",  //
                        Key::f8, "231", Key::backspace, "1\r"));
    EXPECT_TRUE(shows({15, 28}, "1 Ann"));
    // The columns follow that order, so the first sort's 0.50 and 0.25 are stored as 0.25 and
    // 0.50.
    EXPECT_EQ(read_file("Dir/Town.rot"), matrix_file(2, {"   .25000    .50000   ", "   .90000   -.20000   "}));
    EXPECT_EQ(display->frames, 5 * 50);
}

TEST_F(Zenik, AnEmptyRotatedFileYieldsToTheHandRotationFile) {
    folder.reset({{"q.rot", ""}, {"q.hro", rotated}});
    press(save_all);
    // Loading and saving also drops the small x and rewrites the numbers without a leading zero.
    EXPECT_EQ(read_file("q.rot"), matrix_file(2, {"   .50000X   .50000   ", " -1.00000    .00000X  "}));
}

TEST_F(Zenik, TheHandRotationFileIsLoadedWhenItIsNamed) {
    // One sort and one factor, so the result cannot be mistaken for q.rot, which exists as well.
    write_file("q.hro", matrix_file(1, {"  0.12000X"}));
    zenik({"q.hro", "/qs"}, save_all);
    EXPECT_EQ(read_file("q.rot"), matrix_file(1, {"   .12000X  "}));
}

TEST_F(Zenik, ALoadThatFindsNoFileLeavesTheStudyWhereItWas) {
    write_file("other/q.rot", "another study");
    press(Key::f2, "other/missing.rot\r", Key::f8, "2\r");
    // A failed load must not redirect the save to the folder that was typed; factor 2 alone goes
    // to the old study's file.
    EXPECT_EQ(read_file("other/q.rot"), "another study");
    EXPECT_THAT(read_file("q.rot"), testing::StartsWith("  1  2"));
}

TEST_F(Zenik, AFileWithErrorsEmptiesTheMatrix) {
    // The header holds factors, sorts and statements. It is given a zero in each place, nine
    // factors, and a sort more than there are rows; the last edit removes a loading.
    const std::pair<std::string, std::string> edits[] = {{"  2  2 16", "  0  2 16"}, {"  2  2 16", "  2  0 16"},
                                                         {"  2  2 16", "  2  2  0"}, {"  2  2 16", "  9  2 16"},
                                                         {"  2  2 16", "  2  3 16"}, {"   0.00000X", ""}};
    for (const auto& [good, bad] : edits) {
        write_file("bad.rot", replaced(rotated, good, bad));
        const Files before = all_files();
        // With no matrix left, none of these keys may open anything or write a file.
        press(Key::f2, "bad.rot\r", Key::f3, Key::f4, Key::f5, Key::f6, Key::f7, save_all);
        EXPECT_EQ(display->frames, 2 * 50) << bad;
        EXPECT_TRUE(shows({80, 28}, "     "));
        EXPECT_EQ(all_files(), before);
    }
}

TEST_F(Zenik, AnAcceptedRotationIsWrittenAndLoggedAndThenClearsTheFlags) {
    // The steps between Page Up and Enter cancel out, so exactly 90 degrees are logged. Factor 2
    // takes the old factor 1, and factor 1 the old factor 2 with its sign changed: 0.5, 0.5
    // becomes -0.5, 0.5.
    press(Key::f4, "21", Key::page_up, times(25, key_of('+')), Key::right, "-", Key::left, times(30, key_of('-')),
          Key::left, Key::enter, save_all, Key::f4, "12", Key::page_up, Key::page_up, Key::enter, Key::f5, "32");
    EXPECT_EQ(read_file("q.rot"), matrix_file(2, {"  -.50000    .50000   ", "   .00000  -1.00000   "}));
    // The later turns go to q.hro, while q.rot keeps the state of its save. Half a turn changes
    // both signs, and F5 then reverses factor 2; the 3 is no factor here. The log notes the
    // reversal as factor 2 with itself, 180 degrees.
    EXPECT_EQ(read_file("q.hro"), matrix_file(2, {"   .50000    .50000   ", "   .00000  -1.00000   "}));
    EXPECT_THAT(read_file("q.qan"),
                testing::MatchesRegex("  FTR#1  FTR#2  ANGLE     Generated By ZENIK \\[..:.., [0-9/]+\\]\r\n"
                                      "    2      1     90.\r\n    1      2     -180.\r\n    2      2     180.\r\n"));
    write_file("q.rot", rotated);
    press(Key::f4, "12", Key::right, Key::enter);
    // The flags are still in the file because it is written before they are cleared.
    EXPECT_EQ(occurrences(read_file("q.hro"), "X"), 2);
    // A heading and one turn: a new run starts its log afresh.
    EXPECT_EQ(occurrences(read_file("q.qan"), "\n"), 2);
}

TEST_F(Zenik, WhatIsDiscardedOrTurnsNothingWritesNothing) {
    // Cancelled, turned there and back, a factor paired with itself, and closed in the middle of a
    // turn.
    for (const Keys& keys :
         {Keys("12", Key::page_up, Key::escape), Keys("12", Key::left, Key::right, Key::enter),
          Keys("11", Key::page_up, Key::enter), Keys("12", Key::page_up, Key::close_window, Key::escape)}) {
        press(Key::f4, keys);
        // An unchanged loading and a flag still in place show that the tables are untouched as
        // well.
        EXPECT_TRUE(shows({80, 36}, "-1.00") && shows({110, 28}, "X"));
        EXPECT_EQ(all_files().size(), 2);
    }
}

TEST_F(Zenik, ThePlotShowsPointsAndMarksAndLeavesNothingBehind) {
    const Keys plot(Key::f4, "21", Key::insert, "13", Key::backspace, Key::insert, "2\r2", Key::del, "3\r",
                    Key::escape);
    press(plot);
    EXPECT_EQ(colour_at({430, 132}), Colour::light_magenta);
    EXPECT_EQ(colour_at({420, 132}), Colour::light_magenta);
    EXPECT_EQ(colour_at({90, 240}), Colour::white);
    press(plot, Key::page_down, Key::f1, "a");
    EXPECT_TRUE(shows({10, 10}, std::string("Rotation: -90") + degree_sign));
    EXPECT_EQ(colour_at({420, 132}), Colour::white);
    // Sort 1 lies at 0.5 on both axes. Turned by -90 degrees it moves from the upper to the lower
    // half, and 132 + 347 = 479 puts it at the mirrored row of a picture 480 high.
    EXPECT_EQ(colour_at({420, 347}), Colour::light_magenta);
    for (const std::string answer : {"n", "y"}) {
        // Deleting the marks takes effect on "y" alone, which the plot opened afterwards must
        // show.
        press(plot, Key::escape, Key::f3, Key::del, answer, Key::end, Key::f4, "21");
        EXPECT_EQ(colour_at({420, 132}), answer == "y" ? Colour::white : Colour::light_magenta);
    }
}

TEST_F(Zenik, TheListOfMarksSaysWhenItIsFull) {
    use_sorts(60);
    Keys marks;
    // Enter marks the sort under the cursor and Down moves on, so all 60 are marked.
    for (int sort = 0; sort < 60; ++sort) marks = Keys(marks, Key::enter, Key::down);
    press(Key::f3, marks, Key::end, Key::f4, "12", Key::insert);
    EXPECT_TRUE(shows({60, 280}, "1      2      3"));
    EXPECT_TRUE(shows({60, 340}, "Not enough space for displaying all marked cases"));
}

TEST_F(Zenik, TablesScrollWithinTheirSorts) {
    use_sorts(100);
    // A table shows 56 of the 100 sorts, so the highest top row is 45. Page Down moves by 10, from
    // 2 to 12. With a cursor, 55 steps reach row 56, still on the first screen; 120 stop at sort
    // 100, and 56 back up lead to 44.
    const std::pair<Keys, int> cases[] = {{Keys(Key::up, Key::down, Key::page_down), 12},
                                          {Keys(Key::end, Key::down, Key::page_down), 45},
                                          {Keys(Key::end, Key::home, Key::down, Key::page_up), 1},
                                          {Keys(Key::f3, times(55, Key::down)), 1},
                                          {Keys(Key::f3, times(120, Key::down), times(56, Key::up)), 44}};
    for (const auto& [keys, top] : cases) {
        press(keys);
        EXPECT_TRUE(shows({15, 28}, std::to_string(top) + ' ')) << top;
        // The arrows at the edge are red as long as there are sorts beyond it.
        EXPECT_EQ(colour_at({488, 463}) == Colour::red, top > 1);
        EXPECT_EQ(colour_at({488, 473}) == Colour::red, top < 45);
    }
}

TEST_F(Zenik, FlagsAreSetByHandOrAutomaticallyWhereATieCounts) {
    // Enter switches a flag on or off. The second Right and the second Down have no room to move,
    // so the cursor stays on factor 2 and sort 2.
    press(Key::f7, Key::enter, Key::right, Key::right, Key::enter, Key::down, Key::down, Key::left, Key::enter,
          Key::end, save_all);
    EXPECT_EQ(read_file("q.rot"), matrix_file(2, {"   .50000    .50000X  ", " -1.00000X   .00000X  "}));
    press(Key::f6, save_all);
    // 0.5 squared is exactly half of the first sort's communality of 0.5, so both loadings are
    // flagged. Sort 2 loses the flag on 0.00000, which shows that old flags are replaced.
    EXPECT_EQ(read_file("q.rot"), matrix_file(2, {"   .50000X   .50000X  ", " -1.00000X   .00000   "}));
    press(Key::f7, Key::del, "y", Key::end, save_all);
    EXPECT_EQ(occurrences(read_file("q.rot"), "X"), 0);

    // With 16 statements a loading is significant above 0.49; it must also explain half of the sort's communality.
    write_file("q.rot", matrix_file(2, {"  0.49000   0.10000", "  0.50000   0.10000", "  0.60000  -0.70000"}));
    press(Key::f6, save_all);
    EXPECT_EQ(read_file("q.rot"),
              matrix_file(2, {"   .49000    .10000   ", "   .50000X   .10000   ", "   .60000   -.70000X  "}));
}

TEST_F(Zenik, NoWayOutLosesAFlagWithoutAsking) {
    for (const Keys& way_out : {Keys(Key::escape, Key::f9), Keys(Key::escape, Key::alt_x), Keys(Key::escape, Key::f2),
                                Keys(Key::del, Key::close_window), Keys(Key::close_window, Key::close_window)}) {
        // The change of one flag is pending, and the keys end at the question, so the program must
        // still be running.
        EXPECT_EQ(press(Key::f7, Key::enter, way_out), still_running);
        EXPECT_TRUE(asks_to_save());
    }
    // Reversing a factor clears its flags too, so it has to lead to the same question.
    EXPECT_EQ(press(Key::f5, "1", Key::f9), still_running);
    EXPECT_TRUE(asks_to_save());
    // Looking at the flags without changing one lets the program end unasked.
    EXPECT_EQ(press(Key::f7, Key::down, Key::escape, Key::close_window), 0);
    // Escape withdraws the question, F9 puts it again, and "n" leaves with the file as it was.
    EXPECT_EQ(press(Key::f6, Key::f9, Key::escape, Key::f9, "n"), 0);
    EXPECT_EQ(read_file("q.rot"), rotated);
    EXPECT_EQ(press(Key::f6, Key::close_window, "Y*"), 0);
    EXPECT_EQ(occurrences(read_file("q.rot"), "X"), 3);
}

TEST_F(Zenik, AfterAFailedSaveTheFlagsAreStillThereToBeSaved) {
    for (const Keys& save :
         {save_all, Keys(Key::f9, "y*"), Keys(Key::alt_x, "y*"), Keys(Key::f2, "y*"), Keys(Key::close_window, "y*")}) {
        folder.reset({{"q.rot", rotated}});
        // Two failures, one for each run below: the protection ends with the second, so that run's
        // last save succeeds.
        protect_until_told("q.rot", 2);
        // Leaving with "n" after a failed save gives status 1, since the flags never reached the
        // file.
        EXPECT_EQ(press(Key::f6, save, Key::f9, "n"), 1);
        EXPECT_THAT(screen, HasSubstr("zenik: Cannot save q.rot: File is write-protected\n"));
        EXPECT_EQ(read_file("q.rot"), rotated);
        // The save at the end makes up for the failure, so the status is 0 and the three automatic
        // flags are stored.
        EXPECT_EQ(press(Key::f6, save, Key::f9, "y*"), 0);
        EXPECT_EQ(occurrences(read_file("q.rot"), "X"), 3);
    }
}

TEST_F(Zenik, ATurnStandsWhenItsFilesCannotBeWrittenAndTheNextTurnMakesUpForIt) {
    const Keys turn(Key::f4, "21", Key::page_up, Key::enter);
    const std::string turned = matrix_file(2, {"  -.50000    .50000   ", "   .00000  -1.00000   "});
    for (const std::string file : {"q.hro", "q.qan"}) {
        folder.reset({{"q.rot", rotated}, {file, "old"}});
        protect_until_told(file, 2);
        // Saving q.rot leaves nothing to ask about, so F9 ends at once, but the status still tells
        // of the file that failed.
        EXPECT_EQ(press(turn, save_all, Key::f9), 1) << "a good save of another file does not make up for it";
        EXPECT_THAT(screen, HasSubstr("Cannot save " + file));
        EXPECT_EQ(read_file("q.rot"), turned);
        // The failure of one file does not hold back the other: beside q.rot and the protected
        // file there is its partner.
        EXPECT_EQ(all_files().size(), 3);

        // The turn fails for the second time and the protection is lifted; the reversal by F5 then
        // writes both files, which clears the failure.
        EXPECT_EQ(press(turn, Key::f5, "1", Key::f9, "n"), 0);
        // The log has both entries, so a turn that could not be written is remembered and written
        // with the next.
        EXPECT_THAT(read_file("q.qan"), testing::EndsWith("]\r\n    2      1     90.\r\n    1      1     180.\r\n"));
    }
}

}  // namespace
}  // namespace tavelind
