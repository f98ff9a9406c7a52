/*
 * Turns the command-line argument or a typed answer into a Project, and creates its standing
 * files. select_project must change the directory before it reads the current one, because the
 * path stem is built from the result. assfil needs the finished Project.
 */
#include "shell/project_selection.h"

#include "common/limits.h"
#include "common/text.h"
#include "platform/program_end.h"

namespace tavelind {
namespace {

std::string ask_for_project(Console& console) {
    while (true) {
        std::string answer = without_trailing_blanks(console.ask(" Enter [Path and] Project Name: "));
        require_project_answer(console);
        if (!answer.empty() && lindex(answer, " ") == 0) return answer;
        console.say(" The project name must be ONE word, please!");
    }
}

/// The first eight characters without an extension among them; a leading point starts none.
std::string project_name(std::string_view typed_name) {
    // lindex counts from 1 and gives 0 for no match. "study.dat" is cut to "study.da", has its
    // point at 6 and gives "study"; ".abc" has it at 1 and stays whole.
    const std::string_view name = typed_name.substr(0, project_name_width);
    const int point = lindex(name, ".");
    return without_trailing_blanks(point >= 2 ? name.substr(0, point - 1) : name);
}

}  // namespace

Project select_project(Console& console, Disk& disk, std::string_view argument) {
    if (!is_blank(argument)) console.ask("Hit ENTER to begin ");
    SplitPath typed = split_path(is_blank(argument) ? ask_for_project(console) : std::string(argument));
    // A name without a directory stays in the current one. After a wrong directory the user is
    // asked, even if the first name was the argument.
    while (!typed.directory.empty() && !change_directory(typed.directory)) {
        console.say("Directory ", with_slashes(typed.directory), " does not exist. Please repeat");
        typed = split_path(ask_for_project(console));
    }
    const Path directory = current_directory();
    const std::string prname = project_name(typed.name);
    return {disk, directory, {prname, directory.native() + '/' + prname, ""}};
}

void assfil(const Project& project) {
    for (const Channel channel : standing_files) project.disk.create_if_missing(project.file(channel));
}

}  // namespace tavelind
