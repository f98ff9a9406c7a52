/*
 * Maps channels to files, saves with or without a backup, and ends the program. Project::file is
 * where a channel becomes a path; reading, saving, the creation of standing files and their
 * removal at the exit go through it.
 */
#include "shell/project.h"

#include <fmt/core.h>

#include "platform/program_end.h"

namespace tavelind {
namespace {

// The names of the last two channels lack the project name, so projects in one directory share
// those files. A new channel needs a case here, or the throw at the end is reached.
std::string usual_name(Channel channel, const std::string& prname) {
    // clang-format off
    switch (channel) {
        case Channel::statements:          return prname + ".sta";
        case Channel::hand_rotation:       return prname + ".hro";
        case Channel::rotation_log:        return prname + ".qan";
        case Channel::statement_wise_copy: return prname + ".raw";
        case Channel::correlations:        return prname + ".cor";
        case Channel::unrotated:           return prname + ".unr";
        case Channel::rotated:             return prname + ".rot";
        case Channel::report:              return prname + ".lis";
        case Channel::raw_data:            return prname + ".dat";
        case Channel::factor_arrays:       return "fax.dat";
        case Channel::exact_scores:        return "xfax.dat";
    }
    // clang-format on
    throw std::logic_error("unknown channel");
}

}  // namespace

Path Project::file(Channel channel) const { return find_file_in(directory, usual_name(channel, strings.prname)); }

void save_and_tell(const Project& project, Console& console, Channel channel, std::string_view text, Backup backup) {
    if (backup == Backup::none) {
        project.save(channel, text);
        return;
    }
    // The message follows the save, so it does not appear when the save throws.
    const Path kept = project.disk.save_with_backup(project.file(channel), text);
    console.say(
        fmt::format("The old content of {} has been kept as {}", project.file_name(channel), kept.filename().c_str()));
}

// Ending by an exception lets the callers' objects be destroyed on the way out, so no caller may
// swallow ProgramEnd.
void exitpr(const Project& project, Console& console, int status) {
    for (const Channel channel : standing_files) project.disk.remove_if_empty(project.file(channel));
    console.say_each({" ", "Thank you for using Tavelind"});
    console.ask("Press <ENTER> to exit");
    throw ProgramEnd{status};
}

}  // namespace tavelind
