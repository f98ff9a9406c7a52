#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "graphics/display.h"
#include "platform/terminal.h"

namespace tavelind {

/// A console whose answers are given beforehand, each ended by a LF. Then its input ends.
class ScriptedConsole final : public TextScreen {
public:
    explicit ScriptedConsole(std::string answers = "") : answers_(std::move(answers)) {}

    std::string screen;
    std::function<void(const std::string& screen)> before_each_answer;

    void write(std::string_view text) override {
        screen += text;
        if (ended() && ++writes_after_end_ > 10000) throw std::logic_error("a question repeats after the end of input");
    }
    void complain(std::string_view message) override { line(message); }
    void clear() override {}
    void flush() override {}
    Keystroke read_keystroke() override {
        if (answers_.empty()) return Keystroke::input_ended;
        return answers_[0] == '\x1B' ? Keystroke::escape : Keystroke::other;
    }

private:
    std::optional<std::string> next_line() override {
        if (before_each_answer) before_each_answer(screen);
        if (next_ >= answers_.size()) return std::nullopt;
        const std::size_t start = next_;
        next_ = std::min(answers_.find('\n', start), answers_.size()) + 1;
        return answers_.substr(start, next_ - 1 - start);
    }

    std::string answers_;
    std::size_t next_ = 0;
    int writes_after_end_ = 0;
};

/// A row of key presses, put together from keys and typed texts.
struct Keys {
    std::vector<Key> presses;

    template <class... Parts>
    explicit Keys(const Parts&... parts) {
        (add(parts), ...);
    }

private:
    void add(Key key) { presses.push_back(key); }
    void add(const Keys& keys) { presses.insert(presses.end(), keys.presses.begin(), keys.presses.end()); }
    void add(std::string_view text) {
        for (const char character : text) add(key_of(character));
    }
};

inline Keys times(int count, Key key) {
    Keys keys;
    keys.presses.assign(count, key);
    return keys;
}

/// Ends a run whose keys are used up while it waits for another.
struct OutOfKeys {};

/// A display without a window, whose frames take no time.
class ScriptedDisplay final : public Display {
public:
    explicit ScriptedDisplay(Keys keys) : keys_(std::move(keys)) {}

    bool is_open = false;
    int frames = 0;
    Canvas picture;
    std::function<void()> on_show;

    void open() override { is_open = true; }
    void show(const Canvas& canvas) override {
        picture = canvas;
        if (on_show) on_show();
    }
    void wait_for_frame() override { ++frames; }
    Key next_key() override {
        if (next_ == keys_.presses.size()) throw OutOfKeys{};
        return keys_.presses[next_++];
    }

private:
    Keys keys_;
    std::size_t next_ = 0;
};

}  // namespace tavelind
