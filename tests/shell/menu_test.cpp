/*
 * Drives the main menu from start to exit with scripted answers and checks how it names a project,
 * finds its files, starts the viewer and ends. A session returns a status and leaves behind its
 * screen, the last routine on record and the files in the working directory. Failures such as a
 * file that cannot be opened or exhausted memory must end in a message and status 1.
 */
#include "shell/date_text.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

using Menu = ProgramTest;

TEST_F(Menu, TheProjectNameIsTheFirstEightCharactersWithoutAnExtension) {
    // The cut to eight characters comes before the extension is dropped: abc.defgh.ij becomes
    // abc.defg and then abc. A leading dot starts no extension, so .x stays whole.
    const std::pair<std::string, std::string> cases[] = {
        {"abcdefghij", "abcdefgh"}, {"ab.cd.ef", "ab.cd"}, {"abc.defgh.ij", "abc"}, {".x", ".x"}, {"c:q", "c:q"}};
    for (const auto& [typed, name] : cases) {
        EXPECT_EQ(start("", typed + "\nx\n"), 0);
        EXPECT_THAT(screen, HasSubstr("View project files " + name + ".*\n"));
    }
    EXPECT_THAT(all_files(), IsEmpty());
}

TEST_F(Menu, AsksUntilItHasAProjectAndFailsWithoutOne) {
    EXPECT_EQ(start("no\\where\\q", "\ntwo words\n\n"), 1);
    EXPECT_THAT(screen, HasSubstr(" Directory no/where/ does not exist. Please repeat\n"));
    EXPECT_EQ(occurrences(screen, "must be ONE word"), 2);
    EXPECT_THAT(screen, HasSubstr("input ended"));
}

TEST_F(Menu, AStudyFromADosDiskKeepsItsNamesHoweverLongItsPath) {
    const std::string directory = repeated("ARCHIVE.OLD/", 15);
    write_file(directory + "STUDY.DAT", format_raw_data(invented_study(3, 9, 2)));
    write_file(directory + "STUDY.STA", "\r\n");
    EXPECT_EQ(start(repeated("archive.old\\", 15) + "study.dat", "\n2\nd\n1\ny\nx\nx\n"), 0);
    using testing::Key;
    // The names carry no directory because the program has moved into the study's own. Existing
    // files keep their capitals, and the new one takes the case that was typed.
    EXPECT_THAT(all_files(), ElementsAre(Key("STUDY.DAT"), Key("STUDY.STA"), Key("study.raw")));
    // Deleting sort 1 of the three leaves 2 in the heading, beside 9 statements.
    EXPECT_THAT(read_file("STUDY.DAT"), testing::StartsWith("  0  2  9"));
}

TEST_F(Menu, TheExitPathDeletesOnlyEmptyFiles) {
    // A single byte is content enough to keep a file, and the q.lis that was there before stays
    // although it is empty.
    const Files kept{{"q.sta", "no line end"}, {"q.dat", "\x1A"}, {"q.lis", ""}};
    folder.reset(kept);
    EXPECT_EQ(menu(" 1\n9\n"), 0);
    EXPECT_EQ(last_routine(), "(Initial)");
    EXPECT_EQ(all_files(), kept);
}

TEST_F(Menu, AProjectFileThatCannotBeOpenedEndsTheProgram) {
    std::filesystem::create_directory("q.cor");
    EXPECT_EQ(menu("x\n"), 1);
    EXPECT_THAT(screen, HasSubstr("q.cor: Is a directory"));
}

TEST_F(Menu, RunningOutOfMemoryEndsWithAMessage) {
    before_each_answer = [](const std::string& /*shown*/) { throw std::bad_alloc(); };
    EXPECT_EQ(menu("x\n"), 1);
    EXPECT_THAT(screen, HasSubstr("tavelind: Out of memory."));
}

TEST_F(Menu, TheViewerGetsThePatternAndOnlyAViewerThatRanIsASuccess) {
    write_script("my viewer", R"(printf '[%s]' "$@" >seen; exit 3)");
    write_file("plain", "not a program");
    // A bare name is not looked up in the current directory, so my viewer is found only with its
    // path. Its exit status of 3 still counts as a viewer that ran.
    const std::array<std::string, 3> cases[] = {{"", "EXTERNAL file viewer", "(Initial)"},
                                                {"less", "program: less not found", "(Initial)"},
                                                {"my viewer", "program: my viewer not found", "(Initial)"},
                                                {"./plain", "Cannot start ./plain", "(Initial)"},
                                                {".\\my viewer", "Launching", "View files"}};
    for (const auto& [viewer, message, status] : cases) {
        setenv("VIEWER", viewer.c_str(), 1);
        start("a;$b", "\n8\n\nx\n");
        EXPECT_THAT(screen, HasSubstr(message));
        EXPECT_EQ(last_routine(), status);
    }
    EXPECT_EQ(read_file("seen"), "[a;$b.*]");
}

TEST(DateText, HasFixedColumns) {
    // It starts zeroed because strptime sets only the fields it parses.
    std::tm when{};
    strptime("2026-01-05 09:05:30", "%F %T", &when);
    EXPECT_EQ(ssdate(when) + '|' + sstime(when), "Jan  5 26|09:05:30");
}

}  // namespace
}  // namespace tavelind
