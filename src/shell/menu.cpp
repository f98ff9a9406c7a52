/*
 * Runs the main program from the banner to the exit. run_menu selects the project and creates its
 * standing files, then menu_loop shows the menu, reads a key and runs the routine that has it. The
 * loop has no normal end: exitpr leaves it by throwing ProgramEnd. One Project object goes to all
 * routines, so a title that one of them sets is there for the next.
 */
#include "shell/menu.h"

#include <fmt/core.h>

#include <vector>

#include "common/product.h"
#include "common/text.h"
#include "platform/program_end.h"
#include "shell/dialogue.h"
#include "shell/file_viewer.h"
#include "shell/project_selection.h"

namespace tavelind {
namespace {

void show_banner(Console& console) {
    // Edges and boxed lines are 53 characters wide, 51 of them inside. The format pads but does
    // not cut, so a longer text would push the right border out.
    const auto boxed = [](std::string_view text) { return fmt::format("|{:^51}|", text); };
    const std::string edge = '+' + repeated("-", 51) + '+';
    const std::string divider = '+' + repeated("-", 51) + '|';
    console.write("\n\n");
    for (const std::string& line : {edge, boxed("Tavelind - 2.20"), boxed(""), divider, boxed(""), boxed(""), boxed(""),
                                    divider, boxed("The Brevant Page:"), boxed(home_page), edge}) {
        console.line(blanks(10) + line);
    }
    console.write("\n\n");
}

void show_menu(const Project& project, Console& console, std::span<const Routine> routines, std::string_view lastrun) {
    constexpr int status_width = 20;
    console.say(" ");
    console.say("Current Project is ...  ", project.strings.fname);
    console.say_each({"Choose the number of the routine you want to run and enter it.", " "});
    for (const Routine& routine : routines) console.say(fmt::format(" {} - {}", routine.key, routine.description));
    console.say_each({" X - Exit from Tavelind", " "});
    console.say("   Last Routine Run Successfully - ", text_field(lastrun, status_width));
    console.line();
}

bool succeeds(const Routine& routine, Project& project, Console& console) {
    // This value stands when a FileError cuts the routine short, since attempt shows the message
    // and returns normally.
    Outcome outcome = Outcome::failure;
    attempt(console, [&] { outcome = routine.run(project, console); });
    return outcome == Outcome::success;
}

[[noreturn]] void menu_loop(Project& project, Console& console, std::span<const Routine> given) {
    // The menu entry only views this string, so it must live as long as routines does.
    const std::string view_files = "View project files " + project.strings.prname + ".*";
    std::vector<Routine> routines(given.begin(), given.end());
    routines.push_back({'8', view_files, "View files", viewfs});

    std::string_view lastrun = "(Initial)";  // The routine that succeeded last.
    while (true) {
        show_menu(project, console, routines, lastrun);
        const char key = choice(console.read());
        // An editor or a viewer may have deleted a file meanwhile.
        assfil(project);
        // The end of the input leaves like X; otherwise the menu would be redrawn for ever.
        if (key == 'X' || console.ended()) exitpr(project, console, status_success);
        for (const Routine& routine : routines) {
            // A failure keeps the earlier name, and a key without a routine just brings the menu
            // back.
            if (routine.key == key && succeeds(routine, project, console)) lastrun = routine.status;
        }
    }
}

}  // namespace

int run_menu(Console& console, Disk& disk, std::string_view argument, std::span<const Routine> routines) {
    return run_to_end("tavelind", console, [&] {
        show_banner(console);
        Project project = select_project(console, disk, argument);
        assfil(project);
        menu_loop(project, console, routines);
    });
}

}  // namespace tavelind
