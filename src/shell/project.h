#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/disk.h"

namespace tavelind {

/// The files of a project, under the numbers by which the routines address them.
enum class Channel {
    statements = 1,
    hand_rotation = 3,
    rotation_log = 4,
    statement_wise_copy = 11,
    correlations = 12,
    unrotated = 13,
    rotated = 14,
    report = 15,
    raw_data = 16,
    factor_arrays = 17,
    exact_scores = 18,
};

/// The files that exist, if only empty, for as long as the main program runs.
inline constexpr std::array standing_files{
    Channel::statements,   Channel::hand_rotation, Channel::rotation_log, Channel::statement_wise_copy,
    Channel::correlations, Channel::unrotated,     Channel::rotated,      Channel::raw_data};

/// The names under which a project is shown.
struct Strings {
    std::string prname;  ///< Project name, at most 8 characters.
    std::string fname;   ///< Path stem: the project's directory, a slash and its name.
    std::string prtitl;  ///< The study title that a routine read or was given last.
};

/// The project of a run of the main program. Its directory is the current one. Files are read and replaced whole, so
/// none is open while the program waits for an answer or for a child program.
struct Project {
    Disk& disk;
    Path directory;
    Strings strings;

    /// The file under the name it has on the disk, in whatever case.
    Path file(Channel channel) const;

    /// That name without the directory, for messages.
    std::string file_name(Channel channel) const { return file(channel).filename(); }

    /// A missing file reads as an empty one.
    std::string read(Channel channel) const { return disk.read(file(channel)).value_or(""); }

    void save(Channel channel, std::string_view text) const { disk.save(file(channel), text); }
};

/// How a menu routine ended. One that failed has said why.
enum class Outcome { success, failure };

/// Whether a file's old content is worth keeping beside the new one.
enum class Backup { none, keep_old };

/// Saves a file, and says so when its old content was kept.
void save_and_tell(const Project& project, Console& console, Channel channel, std::string_view text, Backup backup);

/// For a routine that goes on when a file operation fails: says why it failed instead of throwing.
template <class FileOperation>
bool attempt(Console& console, const FileOperation& operation) {
    try {
        operation();
        return true;
    } catch (const FileError& error) {
        console.say(error.what());
        return false;
    }
}

/// The exit path: deletes the standing files that stayed empty, says farewell and ends the program.
[[noreturn]] void exitpr(const Project& project, Console& console, int status);

}  // namespace tavelind
