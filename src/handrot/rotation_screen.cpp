/*
 * Asks for two factors and turns them by key until the user accepts or discards, or inverts one
 * factor. Turning works on a copy; Enter brings it into the study, and record_change then writes
 * the .hro file and the log. Marks changed during a rotation go straight to the workspace and
 * outlast a discarded turn.
 */
#include "handrot/rotation_screen.h"

#include <algorithm>

#include "common/text.h"
#include "handrot/dialogs.h"
#include "handrot/help.h"
#include "handrot/marked_cases.h"
#include "handrot/matrix_files.h"
#include "handrot/scatter_plot.h"

namespace tavelind {
namespace {

constexpr int top_speed = 20;

void record_change(Screen& screen, Workspace& work, FactorPair pair, int degrees) {
    WriteHroFile(screen, work);
    AppendRotationLog(screen, work, pair, degrees);
}

void turn(Turning& turning, int degrees) {
    // One factor on both axes cannot be turned. The net angle stays 0, so Enter then changes
    // nothing.
    if (turning.pair.x == turning.pair.y) return;
    RotateFactorPair(turning.pair, degrees, turning.matrix);
    // Keeps the angle from -180 to 179: 170 + 20 gives (190 + 540) % 360 - 180 = -170. The 540 is
    // 360 + 180 and keeps the left side of % positive.
    turning.net_angle = (turning.net_angle + degrees + 540) % 360 - 180;
}

/// A copy of the loadings is turned, so discarding it, by ESC or by closing the window, leaves them exactly as they
/// were.
void RotationScreen(Screen& screen, Workspace& work, FactorPair pair) {
    Turning turning{pair, work.study.matrix};
    while (true) {
        draw_scatter_plot(screen, work, turning);
        const Key key = screen.read_key();
        if (key == Key::escape) return;
        if (key == Key::enter) break;
        if (key == Key::right) turn(turning, turning.speed);
        if (key == Key::left) turn(turning, -turning.speed);
        if (key == Key::page_up) turn(turning, 90);
        if (key == Key::page_down) turn(turning, -90);
        if (key == key_of('+')) turning.speed = std::min(turning.speed + 1, top_speed);
        if (key == key_of('-')) turning.speed = std::max(turning.speed - 1, 1);
        if (key == Key::f1) ShowHelp(screen, HelpText::rotation);
        if (key == Key::insert) MarkedCasesDialog(screen, work);
    }
    // After a full circle the copy may differ by rounding, so the study keeps its own loadings.
    if (turning.net_angle == 0) return;
    // Stored first, because record_change writes the study's matrix. The flags are cleared after
    // it, so the .hro file still has those from before the turn.
    work.study.matrix = turning.matrix;
    record_change(screen, work, pair, turning.net_angle);
    work.study.clear_flags();
}

}  // namespace

void ChooseFactorsAndRotate(Screen& screen, Workspace& work) {
    const int count = work.study.matrix.FactorCount();
    if (count == 0) return;
    const auto behind_blanks = [&](int blank_count) {
        return Point{typed_answer_place.x + text_width(blanks(blank_count), screen.fonts().small),
                     typed_answer_place.y};
    };
    show_question(screen, "Insert two factors, ESC to discard");
    const std::optional<int> vertical = read_factor(screen, count, typed_answer_place, Escape::cancels);
    if (!vertical) return;
    screen.text(behind_blanks(1), "   AND    ");
    const std::optional<int> horizontal = read_factor(screen, count, behind_blanks(13), Escape::cancels);
    if (!horizontal) return;
    Pause(screen);
    work.Modified = true;
    // FactorPair takes x first, so the order is the reverse of the questions.
    RotationScreen(screen, work, {*horizontal, *vertical});
}

void InvertFactor(Screen& screen, Workspace& work) {
    const int count = work.study.matrix.FactorCount();
    if (count == 0) return;
    show_question(screen, "Insert a factor to invert");
    const std::optional<int> factor = read_factor(screen, count, typed_answer_place, Escape::cancels);
    if (!factor) return;
    invert_loadings(*factor, work.study.matrix);
    Pause(screen);
    work.Modified = true;
    // Logged as a turn by 180 degrees of a factor with itself. The flags stay, unlike after a
    // turn; automatic_flags goes by magnitude, so the sign makes no difference to it.
    record_change(screen, work, {*factor, *factor}, 180);
}

}  // namespace tavelind
