#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tavelind {

/// The line-oriented dialogue of all programs. A subclass supplies the keyboard and the screen.
class Console {
public:
    virtual ~Console() = default;

    /// Shows text as it stands, without a line end.
    virtual void write(std::string_view text) = 0;

    /// Shows, on a line of its own, why the program cannot go on.
    virtual void complain(std::string_view message) = 0;

    /// Shows a line as it stands.
    void line(std::string_view text = {});

    /// Shows a dialogue line: a blank, then the items (texts or integers) back to back, an integer behind a blank of
    /// its own. An item that would reach column 80 starts a new dialogue line.
    template <class... Items>
    void say(const Items&... items) {
        say_items({item_text(items)...});
    }

    /// Shows each text as a dialogue line.
    void say_each(std::initializer_list<std::string_view> texts);

    /// Reads one answer, without its line end. Once the input has ended, every answer is empty.
    std::string read();

    /// Shows a dialogue line and reads the answer to it.
    std::string ask(std::string_view question);

    /// True once a read found that the input has ended for good. A question that repeats must test this.
    bool ended() const { return ended_; }

protected:
    /// The next typed line without its LF, or nothing when no line will ever come.
    virtual std::optional<std::string> next_line() = 0;

private:
    static std::string item_text(std::string_view text) { return std::string(text); }
    static std::string item_text(int number) { return ' ' + std::to_string(number); }
    void say_items(std::initializer_list<std::string> items);

    bool ended_ = false;
};

}  // namespace tavelind
