#pragma once

#include "platform/console.h"

namespace tavelind {

/// What a single key press at the terminal was.
enum class Keystroke { escape, other, input_ended };

/// A console that can also clear its screen and take a key press without waiting for Enter.
class TextScreen : public Console {
public:
    virtual void clear() = 0;

    /// Shows what has been written even though no answer is awaited.
    virtual void flush() = 0;

    virtual Keystroke read_keystroke() = 0;
};

/// The standard input, output and error of the process. Ctrl-D at a terminal is one empty answer. Output is
/// held back until the program waits, so that a table reaches the screen in one piece.
class Terminal final : public TextScreen {
public:
    /// Turns a closed terminal, a closed pipe and a file size limit from signals that kill into errors that the
    /// program sees, so that it still saves what was typed.
    Terminal();

    void write(std::string_view text) override;
    void complain(std::string_view message) override;
    void clear() override;
    void flush() override;
    Keystroke read_keystroke() override;

private:
    std::optional<std::string> next_line() override;
};

}  // namespace tavelind
