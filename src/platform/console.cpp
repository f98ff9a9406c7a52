#include "platform/console.h"

namespace tavelind {

void Console::line(std::string_view text) { write(std::string(text) + '\n'); }

void Console::say_items(std::initializer_list<std::string> items) {
    constexpr std::size_t screen_width = 80;
    std::string text = " ";
    for (const std::string& item : items) {
        if (text.size() > 1 && text.size() + item.size() >= screen_width) {
            line(text);
            text = " ";
        }
        text += item;
    }
    line(text);
}

void Console::say_each(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) say(text);
}

std::string Console::read() {
    if (ended_) return {};
    std::optional<std::string> answer = next_line();
    if (!answer) {
        ended_ = true;
        return {};
    }
    if (answer->ends_with('\r')) answer->pop_back();
    return *answer;
}

std::string Console::ask(std::string_view question) {
    say(question);
    return read();
}

}  // namespace tavelind
