/*
 * Drives the statement editor of the main menu with scripted answers and compares what it leaves
 * on disk and on the screen. Each test prepares a folder, runs the program through menu() or
 * start(), and then looks at the files, the screen or last_routine(). The expected statement files
 * come from saved(), so the tests share one record layout.
 */
#include "support/program_test.h"

namespace tavelind {
namespace {

using Statements = ProgramTest;

// A record is a field of 60 columns plus CR LF, whatever line ends the input had.
std::string saved(std::initializer_list<std::string_view> texts) {
    std::string file;
    for (const std::string_view text : texts) file += text_field(text, 60) + "\r\n";
    return file;
}

TEST_F(Statements, TheLineEditorKeepsChangesAndQuitsOnlyOnItsTwoWords) {
    write_file("q.sta", "one\ntwo\n   indented, without its line end");
    // Quit in mixed case is stored as statement 1, while "quit" with blanks after it and QUIT end
    // a session. Going straight to number 5 leaves number 4 as a blank record.
    menu("1\n\n0\n201\n1\nQuit\n\nquit  \n1\n5\n  last\nQUIT\nx\n");
    EXPECT_EQ(all_files(),
              (Files{{"q.sta", saved({"Quit", "two", "   indented, without its line end", "", "  last"})}}));
    EXPECT_THAT(screen, HasSubstr("\n   3 Statements seem to have been entered so far ...\n"));
    EXPECT_THAT(screen, HasSubstr("Current Text:    indented"));
    EXPECT_EQ(last_routine(), "DORIZA");
}

TEST_F(Statements, TextThatSavingWouldCutIsKeptFirst) {
    const std::pair<std::string, bool> cases[] = {{repeated("x", 61) + "\n", true},
                                                  {repeated("x\n", 201), true},
                                                  {repeated("x", 60) + "    \n" + repeated("\n", 250), false}};
    // A 61st column or a 201st statement would be lost, so the old text is kept first; surplus
    // blanks and empty lines lose nothing. The second session finds a file that already fits,
    // hence one notice.
    for (const auto& [text, is_cut] : cases) {
        folder.reset({{"q.sta", text}});
        menu("1\nQUIT\n1\nQUIT\nx\n");
        EXPECT_EQ(read_file("q.sta.bak"), is_cut ? text : "");
        EXPECT_EQ(occurrences(screen, "kept as q.sta.bak"), is_cut);
    }
}

TEST_F(Statements, AnImportFileIsOnlyRead) {
    const std::string name = repeated("long/", 20) + "LIST.TXT";
    Files files{{name, "a\n" + repeated("b", 70) + "\n"}, {"empty", ""}};
    folder.reset(files);
    // The last name typed differs from the stored one in its slashes and its case, yet must find
    // it.
    menu("1\nmissing\nempty\n" + repeated("long\\", 20) + "list.txt\nQUIT\nx\n");
    EXPECT_EQ(occurrences(screen, " does not exist."), 1);
    EXPECT_EQ(occurrences(screen, "no statements found"), 2);
    files["q.sta"] = saved({"a", repeated("b", 60)});
    EXPECT_EQ(all_files(), files);
}

TEST_F(Statements, AReadErrorSavesNothing) {
    // Linux lets this file be opened but fails to read it at address 0, so the error arises in
    // reading, not in opening.
    std::filesystem::create_symlink("/proc/self/mem", "q.sta");
    menu("1\nx\n");
    EXPECT_THAT(screen, HasSubstr("q.sta: Input/output error"));
    EXPECT_EQ(last_routine(), "(Initial)");
}

TEST_F(Statements, AfterAFailedSaveTheUserTriesAgain) {
    write_file("q.sta", "old\n");
    write_protect("q.sta");
    EXPECT_EQ(menu("1\n1\nlost\n"), 1) << "the input ended, so nobody can try again";
    lift_protection_when_told("q.sta");
    // The first QUIT meets the protected file; the protection goes once the user is told, and the
    // second QUIT saves.
    EXPECT_EQ(menu("1\n2\nnew\nQUIT\nQUIT\nx\n"), 0);
    EXPECT_EQ(read_file("q.sta"), saved({"old", "new"}));
}

TEST_F(Statements, TheExternalEditorGetsTheSavedFileUnderItsOwnName) {
    write_file("-Q.STA", "one\n");
    // Given a bare -Q.STA, cp would take it for options, so the copy also shows that the argument
    // cannot be mistaken for one.
    write_script("edit", R"(cp "$1" seen)");
    setenv("EDITOR", "./edit", 1);
    start("-q", "\n1\n\nx\n");
    EXPECT_EQ(read_file("seen"), saved({"one"}));

    // A bare name must not find a program that came with the study.
    for (const std::string editor : {"./absent", "edit", "EDIT"}) {
        setenv("EDITOR", editor.c_str(), 1);
        // After the failed lookup the rest of the input types the editor's name as statement 1,
        // which shows that the line editor took over.
        start("-q", "\n1\n\n1\n" + editor + "\n");
        EXPECT_THAT(screen, HasSubstr("External editor " + editor + " not found"));
        EXPECT_EQ(read_file("-Q.STA"), saved({editor}));
    }
}

}  // namespace
}  // namespace tavelind
