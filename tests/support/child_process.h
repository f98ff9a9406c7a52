#pragma once

#include <sys/resource.h>
#include <termios.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/paths.h"

namespace tavelind {

/// A real program at a pseudo-terminal of its own.
class ProgramAtTerminal {
public:
    ProgramAtTerminal(const Path& program, std::vector<std::string> arguments);
    ~ProgramAtTerminal();
    ProgramAtTerminal(const ProgramAtTerminal&) = delete;
    ProgramAtTerminal& operator=(const ProgramAtTerminal&) = delete;

    void type(std::string_view keys) const;

    /// Reads the screen up to the next place where the text appears; false when it does not.
    bool shows(std::string_view text);

    termios settings() const;

    /// Closes the terminal under the program, as closing its window does.
    void hang_up();

    /// Waits for the end; -1 when a signal ended it.
    int exit_status();

    int process_id() const { return child_; }

    /// What the program used, once it has ended.
    const rusage& usage() const { return usage_; }

private:
    int terminal_ = -1;
    int child_ = -1;
    std::string unread_;
    rusage usage_{};
};

}  // namespace tavelind
