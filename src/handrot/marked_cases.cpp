/*
 * Shows the marked sorts and changes the marks by typed number. Each round draws the list from the
 * workspace, collects typing until Ins, Enter or Del, and applies the number; Escape ends the
 * dialog. A new round starts with empty text.
 */
#include "handrot/marked_cases.h"

#include "common/limits.h"
#include "common/number_fields.h"
#include "common/text.h"
#include "handrot/dialogs.h"

namespace tavelind {
namespace {

std::vector<std::string> list_of_marks(const Workspace& work) {
    constexpr int most_lines = 4;
    constexpr int full_line = 85;
    std::vector<std::string> lines(1);
    for (int sort = 0; sort < zenik_max_sorts; ++sort) {
        // With all sorts marked, 1 to 9 take 7 characters each and 10 to 12 take 8, which makes
        // 87, more than 85, so 13 starts a new line.
        if (work.Marks[sort]) lines.back() += std::to_string(sort + 1) + blanks(6);
        if (count_of(lines.back()) <= full_line) continue;
        if (count_of(lines) == most_lines) {
            // The notice takes the place of the fourth line once that is over its limit.
            lines.back() = "Not enough space for displaying all marked cases";
            break;
        }
        lines.emplace_back();
    }
    return lines;
}

void draw_dialog(Screen& screen, const Workspace& work) {
    DrawDialogBox(screen, {{50, 200}, {590, 400}});
    screen.text({115, 220}, "List of marked cases, type number and press INS or CR to Add to List");
    screen.text({130, 240}, "or DEL to delete typed number in list. ESC gets you back.");
    const std::vector<std::string> lines = list_of_marks(work);
    for (int k = 0; k < count_of(lines); ++k) screen.text({60, 280 + 20 * k}, lines[k]);
}

}  // namespace

void MarkedCasesDialog(Screen& screen, Workspace& work) {
    while (true) {
        draw_dialog(screen, work);
        TypedText typed{{310, 380}};
        Key key = screen.read_key();
        for (; key != Key::insert && key != Key::del && key != Key::enter; key = screen.read_key()) {
            if (key == Key::escape) return;
            edit_text(screen, typed, key);
        }
        const bool marks = key != Key::del;
        // Text that is no number becomes 0, which is out of range and changes nothing.
        const int number = parse_integer(typed.text, Dialect::strict).value_or(0);
        // Unmarking accepts numbers beyond the loaded sorts, since list_of_marks shows those marks
        // too.
        if (in_range(number, 1, marks ? work.study.matrix.SortCount() : zenik_max_sorts)) {
            work.Marks[number - 1] = marks;
        }
    }
}

}  // namespace tavelind
