/*
 * Runs the list screens for marks and for flags, and sets flags automatically. Each pass of a
 * screen's loop draws the table afresh, reads one key, moves the cursor and then applies the key
 * to the entry under it. Marks belong to the workspace and flags to the study; both are changed in
 * place, so there is no copy to go back to.
 */
#include "handrot/list_screens.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/factor_matrix_file.h"
#include "handrot/dialogs.h"
#include "handrot/matrix_table.h"

namespace tavelind {
namespace {

/// The place in a list. The list scrolls only when the cursor would leave the screen.
struct Cursor {
    // The sort in the first visible row; the other two are positions in the whole matrix, counted
    // from 0.
    int top = 0;
    int sort = 0;
    int factor = 0;

    // Needs at least one sort and one factor, or an upper limit would become -1. The screens
    // return early when there are no sorts.
    void move(Key key, const FactorMatrix& matrix) {
        if (key == Key::up) sort = std::max(sort - 1, 0);
        if (key == Key::down) sort = std::min(sort + 1, matrix.SortCount() - 1);
        if (key == Key::left) factor = std::max(factor - 1, 0);
        if (key == Key::right) factor = std::min(factor + 1, matrix.FactorCount() - 1);
        // With sort at 60 and top at 0 the lower limit is 60 - 56 + 1 = 5, so top becomes 5; going
        // up to sort 3 later pulls top down to 3.
        top = std::clamp(top, sort - visible_rows + 1, sort);
    }
};

/// What the keys of a list screen do, in the words of its help.
struct KeyHelp {
    std::string_view enter;
    std::string_view del;
    std::string_view end;
};

void draw_list(Screen& screen, const Workspace& work, const Cursor& cursor, const KeyHelp& help) {
    draw_table(screen, work, cursor.top,
               {{50, " Keys To Use:"},
                {100, "Arrow Keys:"},
                {110, " Choose list entry"},
                {150, "CR: "},
                {160, help.enter},
                {200, "DEL: "},
                {210, help.del},
                {250, "End:"},
                {260, help.end}});
    draw_row_cursor(screen, work.study.matrix, cursor.sort - cursor.top);
}

bool confirms_deleting(Screen& screen, std::string_view what) {
    show_question(screen, fmt::format("ARE YOU SURE YOU WANT TO DELETE ALL {} ON SCREEN ??? (Y/N)", what));
    // Escape is ignored here, so the question stays until Y or N.
    return read_yes_or_no(screen, Escape::ignored) == Answer::yes;
}

}  // namespace

void MarkCasesScreen(Screen& screen, Workspace& work) {
    const FactorMatrix& matrix = work.study.matrix;
    if (matrix.SortCount() == 0) return;
    for (Cursor cursor;;) {
        draw_list(screen, work, cursor, {" Mark / Unmark entry", " Delete all marks", " End of highlighting"});
        const Key key = screen.read_key();
        if (key == Key::end) break;
        cursor.move(key, matrix);
        if (key == Key::enter) work.Marks.flip(cursor.sort);
        if (key == Key::del && confirms_deleting(screen, "MARKS")) {
            // Marks of numbers beyond the loaded sorts are left as they are.
            for (int sort = 0; sort < matrix.SortCount(); ++sort) work.Marks.reset(sort);
        }
    }
    work.Modified = true;
}

void ManualFlagScreen(Screen& screen, Workspace& work) {
    LoadedStudy& study = work.study;
    if (study.matrix.SortCount() == 0) return;
    for (Cursor cursor;;) {
        draw_list(screen, work, cursor, {" Flag / Deflag a value", " Delete all flags", " End of flagging"});
        draw_column_cursor(screen, study.matrix, cursor.factor);
        const Key key = screen.read_key();
        // A copy from before the key, to tell below whether the key changed a flag.
        const Matrix<char> before = study.Flags;
        cursor.move(key, study.matrix);
        char& flag = study.Flags(cursor.sort, cursor.factor);
        if (key == Key::enter) flag = flag == defining_flag ? ' ' : defining_flag;
        if (key == Key::del && confirms_deleting(screen, "FLAGS")) study.clear_flags();
        // Noted at once, so that no way out of this screen can lose a flag without the save question.
        if (key == Key::end || study.Flags != before) work.Modified = true;
        // Escape leaves too, but the flags changed so far remain.
        if (key == Key::end || key == Key::escape) return;
    }
}

void PreFlag(Workspace& work) {
    if (work.study.matrix.SortCount() == 0) return;
    work.study.Flags = automatic_flags(work.study.matrix, work.study.StatementCount);
    work.Modified = true;
}

}  // namespace tavelind
