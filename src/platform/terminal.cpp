#include "platform/terminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

namespace tavelind {
namespace {

constexpr char escape = '\x1B';
constexpr char ctrl_c = '\x03';

/// While it lives, a terminal hands over each key at once and without echo.
class SingleKeyMode {
public:
    SingleKeyMode() : is_terminal_(tcgetattr(STDIN_FILENO, &as_found_) == 0) {
        if (!is_terminal_) return;
        termios single = as_found_;
        single.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
        single.c_cc[VMIN] = 1;
        single.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &single);
    }
    ~SingleKeyMode() {
        if (is_terminal_) tcsetattr(STDIN_FILENO, TCSANOW, &as_found_);
    }
    SingleKeyMode(const SingleKeyMode&) = delete;
    SingleKeyMode& operator=(const SingleKeyMode&) = delete;

private:
    termios as_found_{};
    bool is_terminal_;
};

std::string waiting_bytes() {
    std::array<char, 32> bytes{};
    const ssize_t count = ::read(STDIN_FILENO, bytes.data(), bytes.size());
    return {bytes.data(), count > 0 ? static_cast<std::size_t>(count) : 0};
}

/// An arrow, a function key or Alt with a character arrives as ESC with more bytes close behind it.
std::string bytes_of_one_key() {
    constexpr int sequence_gap_ms = 50;
    const SingleKeyMode mode;
    std::string bytes = waiting_bytes();
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (bytes.size() == 1 && bytes[0] == escape && poll(&input, 1, sequence_gap_ms) > 0) bytes += waiting_bytes();
    return bytes;
}

}  // namespace

Terminal::Terminal() {
    for (const int signal : {SIGHUP, SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
}

void Terminal::write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void Terminal::complain(std::string_view message) {
    flush();
    const std::string text = std::string(message) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Terminal::clear() {
    if (isatty(STDOUT_FILENO) != 0) write("\x1B[H\x1B[2J");
}

void Terminal::flush() { std::fflush(stdout); }

Keystroke Terminal::read_keystroke() {
    flush();
    const std::string bytes = bytes_of_one_key();
    if (bytes.empty()) return Keystroke::input_ended;
    // Held back until now, so that the terminal has its settings again when the program is interrupted.
    if (bytes[0] == ctrl_c) std::raise(SIGINT);
    const bool starts_sequence = bytes.size() > 1 && static_cast<unsigned char>(bytes[1]) >= ' ';
    return bytes[0] == escape && !starts_sequence ? Keystroke::escape : Keystroke::other;
}

std::optional<std::string> Terminal::next_line() {
    flush();
    std::string text;
    for (int byte = std::getchar(); byte != EOF; byte = std::getchar()) {
        if (byte == '\n') return text;
        text += static_cast<char>(byte);
    }
    // A terminal that has hung up is no longer a terminal.
    if (std::ferror(stdin) == 0 && isatty(STDIN_FILENO) != 0) {
        std::clearerr(stdin);
        return text;
    }
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace tavelind
