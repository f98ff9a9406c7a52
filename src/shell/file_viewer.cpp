/*
 * Looks up the program that the environment variable VIEWER names, says what was found, and after
 * Enter runs it on the project's files. VIEWER is read anew at each call.
 */
#include "shell/file_viewer.h"

#include "common/text.h"
#include "platform/child_program.h"

namespace tavelind {

Outcome viewfs(const Project& project, Console& console) {
    const std::string viewer = without_trailing_blanks(environment_value("VIEWER"));
    const std::optional<Path> program = find_program(viewer);
    if (viewer.empty()) {
        console.say_each({"For viewing the project files, an EXTERNAL file viewer program ",
                          "which allows processing of multiple files (<project>.*) is required.",
                          "This program file (with full path) must be set as the environment variable",
                          R"(VIEWER (e.g., set VIEWER=c:\tavelind\peruvo.com).)"});
        console.line();
    } else if (!program) {
        console.say("External file viewer program: ", viewer, " not found");
    } else {
        console.say("Launching external file viewer ...");
    }
    // The pause serves all three messages, so that a launched viewer does not cover the text
    // before it is read.
    console.ask("Hit <ENTER> to continue");
    if (!program) return Outcome::failure;
    // The pattern has no directory because the project's directory is the current one.
    run_child(*program, {project.strings.prname + ".*"});
    return Outcome::success;
}

}  // namespace tavelind
