#pragma once

#include <gmock/gmock.h>

#include "common/text.h"
#include "main_program.h"
#include "support/invented_study.h"
#include "support/scratch_folder.h"
#include "support/scripted_user.h"

namespace tavelind {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline int occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

inline std::string replaced(std::string text, std::string_view old_part, std::string_view new_part) {
    return text.replace(text.find(old_part), old_part.size(), new_part);
}

/// A test that runs whole programs in its own process and in a folder of its own.
class ProgramTest : public testing::Test {
protected:
    /// Runs the main program on the project "q" with these answers from its menu on; gives the exit status.
    int menu(const std::string& answers) { return start("q", "\n" + answers); }

    int start(const std::string& argument, const std::string& answers) {
        ScriptedConsole console(answers);
        console.before_each_answer = before_each_answer;
        const int status = run_tavelind(console, disk, argument, folder.path() / "bin");
        screen = console.screen;
        return status;
    }

    /// What the status line showed last.
    std::string last_routine() const {
        const std::string_view label = "Last Routine Run Successfully - ";
        return without_trailing_blanks(screen.substr(screen.rfind(label) + label.size(), 20));
    }

    static Study stored_study() {
        RecordReader reader(read_file("q.dat"));
        return read_raw_data(reader);
    }

    static void write_protect(const Path& file) { permissions(file, std::filesystem::perms::owner_read); }

    /// Has the user lift a file's write protection once a save has failed on it.
    void lift_protection_when_told(const Path& file) {
        before_each_answer = [file](const std::string& shown) {
            if (occurrences(shown, "write-protected") > 0) permissions(file, std::filesystem::perms::owner_all);
        };
    }

    ScratchFolder folder;
    Disk disk;
    std::string screen;
    std::function<void(const std::string&)> before_each_answer;
};

}  // namespace tavelind
