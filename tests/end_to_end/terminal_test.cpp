/*
 * Runs the built programs as child processes at a terminal, for behavior that scripted consoles
 * cannot show: Ctrl-D, hanging up, and single keys read with line editing off.
 */
#include <thread>

#include "support/child_process.h"
#include "support/program_test.h"

namespace tavelind {
namespace {

using AtATerminal = ProgramTest;

const Path programs = PROGRAM_DIRECTORY;

TEST_F(AtATerminal, CtrlDIsOneEmptyAnswer) {
    ProgramAtTerminal program(programs / "tavelind", {});
    program.type("\x04q\n\x04" + typing_statements + "x\n\n");
    EXPECT_TRUE(program.shows("must be ONE word"));
    EXPECT_TRUE(program.shows("Successfully - DORIZA"));
    EXPECT_EQ(program.exit_status(), 0);
}

TEST_F(AtATerminal, ClosingItSavesTheAcceptedSorts) {
    ProgramAtTerminal program(programs / "tavelind", {"q"});
    // The cut falls two characters after Cy's name line, so the third sort is begun but not
    // accepted and two must be stored.
    program.type("\n" + typing_sorts.substr(0, typing_sorts.find("Cy\n") + 5));
    ASSERT_TRUE(program.shows("Subject  3 Cy") && program.shows("for Column -1"));
    program.hang_up();
    EXPECT_EQ(program.exit_status(), 0);
    EXPECT_EQ(stored_study().person(), 2);
}

TEST_F(AtATerminal, TheLaunchPromptTakesOneKeyAndRestoresTheTerminal) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // A lone ESC quits, but ESC followed by more bytes, as from an arrow key, counts as another
    // key and goes on to the display, which fails here.
    const std::pair<std::string, int> cases[] = {{"\x1B", 0}, {"\x03", -1}, {"\x1B[A", 1}, {"\x1Bq", 1}};
    for (const auto& [key, status] : cases) {
        ProgramAtTerminal program(programs / "zenik", {});
        ASSERT_TRUE(program.shows("Press ESC to quit"));
        while ((program.settings().c_lflag & ICANON) != 0) std::this_thread::yield();
        // Sent once ICANON is off, since until then the terminal would hold the key back for a
        // line end.
        program.type(key);
        EXPECT_EQ(program.shows("EGA/VGA: No display"), status == 1);
        EXPECT_EQ(program.exit_status(), status);
        EXPECT_EQ(program.settings().c_lflag & (ICANON | ECHO | ISIG), ICANON | ECHO | ISIG);
    }
}

}  // namespace
}  // namespace tavelind
