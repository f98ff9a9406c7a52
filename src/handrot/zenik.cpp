/*
 * Carries a run of the rotation program from its arguments to its end. The fonts and the command
 * line come first, then help or banners, and the display is opened just before the first graphic
 * screen. A study named on the command line is not loaded here but left pending in the workspace
 * for the main screen's dialogs. Failures leave as exceptions, which run_to_end surrounds.
 */
#include "handrot/zenik.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/text.h"
#include "graphics/hershey_font.h"
#include "graphics/small_font.h"
#include "handrot/help.h"
#include "handrot/main_screen.h"
#include "platform/program_end.h"

namespace tavelind {
namespace {

/// Says which resource could not be set up and why, and ends the program.
[[noreturn]] void AbortGraphicsSetup(Console& console, std::string_view resource, const GraphicsError& error) {
    console.complain(fmt::format("{}: {}", resource, error.what()));
    throw ProgramEnd{status_failure};
}

// Wraps one step of the setup so that a graphics error is reported under the resource's name. As
// AbortGraphicsSetup does not return, the result type follows from the action alone, and it may be
// void, as for opening the display.
template <class SetUp>
auto set_up(Console& console, std::string_view resource, const SetUp& action) {
    try {
        return action();
    } catch (const GraphicsError& error) {
        AbortGraphicsSetup(console, resource, error);
    }
}

Fonts set_up_fonts(Console& console) {
    const auto hershey = [&](std::string_view name, std::string_view data) {
        return set_up(console, name, [data] { return read_hershey_font(data); });
    };
    // The order must be that of the fields in Fonts, which are filled by position.
    return {hershey("Gothic", hershey_gothic), hershey("SansSerif", hershey_sans_serif), small_font(),
            hershey("Triplex", hershey_triplex)};
}

struct CommandLine {
    bool wants_usage = false;
    bool QuickStart = false;  ///< No banners.
    std::optional<std::string> study{};
};

/// A switch is a whole argument, so "/studies/town" is a path.
CommandLine read_command_line(std::span<const std::string> arguments) {
    // The switch may stand before or after the study, in either case of letters: "/qs town" and
    // "town /QS" mean the same.
    const auto is_quick_start = [&](int index) { return upper_case(arguments[index]) == "/QS"; };
    const std::size_t count = arguments.size();
    if (count <= 3 && std::find(arguments.begin(), arguments.end(), "/?") != arguments.end()) {
        return {.wants_usage = true};
    }
    if (count == 1 && is_quick_start(0)) return {.QuickStart = true};
    if (count == 1) return {.study = arguments[0]};
    if (count == 2 && is_quick_start(1)) return {.QuickStart = true, .study = arguments[0]};
    if (count == 2 && is_quick_start(0)) return {.QuickStart = true, .study = arguments[1]};
    // No arguments, or a combination that fits none of the forms above, gives the defaults:
    // banners and no study.
    return {};
}

bool confirms_launch(TextScreen& terminal) {
    terminal.line();
    terminal.line("Press ESC to quit, any other key will launch Zenik...");
    const Keystroke key = terminal.read_keystroke();
    // Without this, the end of the input would pass for "any other key" and launch the program.
    if (key == Keystroke::input_ended) throw std::runtime_error("The input ended before a key was pressed.");
    return key != Keystroke::escape;
}

void show_text_banner(TextScreen& terminal, Display& display) {
    constexpr int banner_frames = 80;
    terminal.clear();
    terminal.line("High Resolution Hand Rotation for Tavelind");
    terminal.line(credit_line());
    terminal.flush();
    WaitRetraces(display, banner_frames);
}

/// A band of ten blue lines closes in from each side, and the title waits for a key.
void ShowIntroBanner(Screen& screen) {
    constexpr int band = 10;
    Canvas& canvas = screen.canvas();
    const auto draw_frame = [&](int inset, Colour colour) {
        for (const int x : {inset, Canvas::width - inset}) canvas.line({x, 100}, {x, 380}, colour);
        for (const int y : {inset, Canvas::height - inset}) canvas.line({100, y}, {540, y}, colour);
    };
    // Each step adds a blue frame and blackens the one drawn ten steps before: step 25 draws at 25
    // and erases at 15, leaving 16 to 25. The last step is 99, so the bands at the left and top
    // stop short of 100, where the lines across them begin, and do not cross.
    for (int step = 0; step < 100; ++step) {
        draw_frame(step, Colour::blue);
        draw_frame(step - band, Colour::black);
        Pause(screen, 1);
    }
    const Fonts& fonts = screen.fonts();
    canvas.text({225, 120}, "ZENIK V 1.4", Colour::light_cyan, fonts.small, 8);
    canvas.text({120, 220}, "   High-resolution version of", Colour::light_cyan, fonts.triplex, 3);
    canvas.text({120, 250}, "     the REVIZAV module of", Colour::light_cyan, fonts.triplex, 3);
    canvas.text({120, 280}, "           TAVELIND", Colour::light_cyan, fonts.triplex, 3);
    screen.read_key();
}

void run(TextScreen& terminal, Display& display, Disk& disk, std::span<const std::string> arguments) {
    // Screen keeps a reference to the fonts, so they must live until the main screen is done.
    // Being set up first, they can end the run even when just the help was asked for.
    const Fonts fonts = set_up_fonts(terminal);
    const CommandLine command = read_command_line(arguments);
    if (command.wants_usage || arguments.empty()) ShowHelp(terminal);
    if (command.wants_usage || (arguments.empty() && !confirms_launch(terminal))) return;

    Workspace work{disk, terminal};
    work.LoadPending = command.study.has_value();
    if (command.study) work.pending = SplitStudyName(*command.study);

    if (!command.QuickStart) show_text_banner(terminal, display);
    set_up(terminal, "EGA/VGA", [&] { display.open(); });
    Screen screen(display, fonts);
    try {
        // Closing the window during the banner is an ordinary way to leave, not a failure.
        if (!command.QuickStart) ShowIntroBanner(screen);
    } catch (const WindowClosed&) {
        return;
    }
    MainScreen(screen, work);
    // Files whose last write failed make the whole run count as failed, even though the user left
    // in the normal way.
    if (!work.unsaved_files.empty()) throw ProgramEnd{status_failure};
}

}  // namespace

int run_zenik(TextScreen& terminal, Display& display, Disk& disk, std::span<const std::string> arguments) {
    return run_to_end("zenik", terminal, [&] { run(terminal, display, disk, arguments); });
}

}  // namespace tavelind
