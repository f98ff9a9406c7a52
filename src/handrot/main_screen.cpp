/*
 * Runs the main loop: draw the table and menu, read a key, act on it, and start again. The row
 * scrolled to lives in MainScreen and is handed to act_on by reference, while the study and its
 * state are in the workspace. Dialogs need not clean up after themselves, since the next pass
 * draws a new picture.
 */
#include "handrot/main_screen.h"

#include <algorithm>

#include "handrot/dialogs.h"
#include "handrot/help.h"
#include "handrot/list_screens.h"
#include "handrot/matrix_table.h"
#include "handrot/rotation_screen.h"
#include "handrot/study_dialogs.h"

namespace tavelind {
namespace {

void draw_main_screen(Screen& screen, const Workspace& work, int top) {
    draw_table(screen, work, top,
               {{50, " Options:"},
                {80, "F1: Help"},
                {110, "F2: Get factor matrix"},
                {120, "    from a Tavelind study"},
                {140, "F3: Choose cases to"},
                {150, "    highlight"},
                {170, "F4: Choose two factors"},
                {180, "    and rotate them"},
                {200, "F5: Invert a factor"},
                {220, "F6: Perform automatic"},
                {230, "    pre-flagging"},
                {250, "F7: Manually flag factors"},
                {270, "F8: Save factor matrix"},
                {280, "    in a Tavelind file"},
                {350, "F9: Bye, Bye"}});
}

// With 60 sorts the last top row is 4, so Page Down from 0 goes to 10 and is clamped to 4. A key
// that does not scroll leaves a valid top as it was.
int scrolled(int top, Key key, int last_top) {
    constexpr int fast = 10;
    if (key == Key::down) top += 1;
    if (key == Key::up) top -= 1;
    if (key == Key::page_down) top += fast;
    if (key == Key::page_up) top -= fast;
    if (key == Key::home) top = 0;
    if (key == Key::end) top = last_top;
    return std::clamp(top, 0, last_top);
}

/// Offers to save what has been modified; false when the user would rather stay with it, or the save failed.
bool may_leave_matrix(Screen& screen, Workspace& work) {
    const Answer answer = work.Modified ? AskSaveChanges(screen) : Answer::no;
    if (answer == Answer::yes) return SaveFactorMatrix(screen, work);
    return answer != Answer::escape;
}

/// False when the program is to end.
bool act_on(Key key, Screen& screen, Workspace& work, int& top) {
    top = scrolled(top, key, last_top_row(work.study.matrix));
    if (key == Key::f1) ShowHelp(screen, HelpText::main_screen);
    if (key == Key::f2 && may_leave_matrix(screen, work)) {
        // Back to the first row, as the next study may have fewer sorts.
        top = 0;
        AskStudyName(screen, work);
    }
    if (key == Key::f3) MarkCasesScreen(screen, work);
    if (key == Key::f4) ChooseFactorsAndRotate(screen, work);
    if (key == Key::f5) InvertFactor(screen, work);
    if (key == Key::f6) PreFlag(work);
    if (key == Key::f7) ManualFlagScreen(screen, work);
    if (key == Key::f8) SaveFactorMatrix(screen, work);
    // The save question comes up here just for F9 and Alt-X, as any other key already settles the
    // first condition.
    return (key != Key::f9 && key != Key::alt_x) || !may_leave_matrix(screen, work);
}

}  // namespace

void MainScreen(Screen& screen, Workspace& work) {
    int top = 0;
    // Set when the window was closed, so that act_on is given F9 in place of a key and the save
    // question can still come up.
    bool closing = false;
    while (true) {
        draw_main_screen(screen, work, top);
        try {
            if (work.LoadPending) {
                AskStudyName(screen, work);
            } else if (!act_on(closing ? Key::f9 : screen.read_key(), screen, work, top)) {
                return;
            }
            // Reached when the user stays, for example after Escape at the save question; keys are
            // read again from here on.
            closing = false;
        } catch (const WindowClosed&) {
            closing = true;
        }
    }
}

}  // namespace tavelind
