/*
 * Runs a program at a pseudo-terminal so that a test can type to it, read its screen and see how
 * it ends. The constructor starts the child in a session of its own with all three streams on the
 * terminal. Output gathers in a buffer that each successful search uses up, and waiting for the
 * end collects the exit status and the resource usage together.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace tavelind {

ProgramAtTerminal::ProgramAtTerminal(const Path& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), program);
    // The extra element stays null and ends the list. The pointers are taken after the insertion,
    // which can move the strings.
    std::vector<char*> argv(arguments.size() + 1);
    for (std::size_t k = 0; k < arguments.size(); ++k) argv[k] = arguments[k].data();
    // Without O_CLOEXEC the child would hold this side open too, and closing it here would not
    // hang up the terminal.
    terminal_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_ < 0 || unlockpt(terminal_) != 0) throw std::runtime_error("no pseudo-terminal");

    // After setsid, the first terminal that a process opens becomes its controlling one.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Ignored signals stay ignored across exec, so they are reset to keep the test runner's
    // settings from the child.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
    sigset_t all_signals;
    sigfillset(&all_signals);
    posix_spawnattr_setsigdefault(&attributes, &all_signals);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, ptsname(terminal_), O_RDWR, 0);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_adddup2(&streams, STDIN_FILENO, output);
    }
    const int error = posix_spawn(&child_, program.c_str(), &streams, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) throw std::runtime_error("cannot start " + program.native());
}

ProgramAtTerminal::~ProgramAtTerminal() {
    // The check for a positive number matters: after exit_status the field is -1, and kill with -1
    // signals every process it may reach.
    if (child_ > 0 && kill(child_, SIGKILL) == 0) exit_status();
    hang_up();
}

void ProgramAtTerminal::type(std::string_view keys) const {
    if (write(terminal_, keys.data(), keys.size()) < 0) throw std::runtime_error("cannot type");
}

bool ProgramAtTerminal::shows(std::string_view text) {
    constexpr int patience_ms = 60000;
    std::array<char, 4096> bytes{};
    while (unread_.find(text) == std::string::npos) {
        pollfd screen{terminal_, POLLIN, 0};
        // The limit applies to each wait, not to the whole search. Linux reports an error here
        // once the program's side is closed, which also ends the search.
        const ssize_t count = poll(&screen, 1, patience_ms) > 0 ? read(terminal_, bytes.data(), bytes.size()) : 0;
        if (count <= 0) return false;
        unread_.append(bytes.data(), count);
    }
    // Text up to the end of the match is dropped, so the next search sees only what follows.
    unread_.erase(0, unread_.find(text) + text.size());
    return true;
}

termios ProgramAtTerminal::settings() const {
    termios current{};
    tcgetattr(terminal_, &current);
    return current;
}

void ProgramAtTerminal::hang_up() {
    if (terminal_ >= 0) close(std::exchange(terminal_, -1));
}

int ProgramAtTerminal::exit_status() {
    int status = 0;
    wait4(std::exchange(child_, -1), &status, 0, &usage_);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tavelind
