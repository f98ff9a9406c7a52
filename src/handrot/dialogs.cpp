/*
 * Draws dialog boxes and waits for the keys that answer them. A caller first has the box and its
 * question drawn, then calls a reading function, which loops on read_key until a key is accepted.
 * Typed text is kept in a TypedText of the caller, and its edits end in replace_typed, so the
 * string and the picture stay in step.
 */
#include "handrot/dialogs.h"

#include <algorithm>

#include "common/limits.h"
#include "common/text.h"

namespace tavelind {
namespace {

constexpr Point question_place{80, 220};

// Goes back from the last character, taking each advance off the room, and draws from the first
// one that still fits. With typed.place.x at 310 the room is 590 - 10 - 310 = 270 pixels.
void draw_typed(Screen& screen, const TypedText& typed, Colour colour) {
    constexpr int right_margin = 10;
    int room = usual_dialog.bottom_right.x - right_margin - typed.place.x;
    std::size_t start = typed.text.size();
    for (; start > 0; --start) {
        room -= screen.fonts().small.glyph(typed.text[start - 1]).advance;
        if (room < 0) break;
    }
    screen.text(typed.place, std::string_view(typed.text).substr(start), colour);
}

void replace_typed(Screen& screen, TypedText& typed, std::string text) {
    // Drawing the old text again in white erases it, so this must come before the string is
    // replaced.
    draw_typed(screen, typed, Colour::white);
    typed.text = std::move(text);
    draw_typed(screen, typed, Colour::black);
}

void draw_key(Screen& screen, Point place, Key key) { screen.text(place, std::string(1, character_of(key))); }

}  // namespace

void DrawDialogBox(Screen& screen, Box box) {
    screen.prepare_for_dialog();
    screen.canvas().bar(box, Colour::white);
    screen.canvas().rectangle(box, Colour::black);
}

void show_question(Screen& screen, std::string_view question) {
    DrawDialogBox(screen, usual_dialog);
    screen.text(question_place, question);
}

void ShowMessage(Screen& screen, std::string_view text, int size_increase) {
    DrawDialogBox(screen, usual_dialog);
    screen.canvas().text(question_place, text, Colour::red, screen.fonts().small, natural_size + size_increase);
    Pause(screen);
}

void append_chars(Screen& screen, TypedText& typed, std::string_view characters) {
    replace_typed(screen, typed, typed.text + std::string(characters));
}

void DropLastChars(Screen& screen, TypedText& typed, int count) {
    // The size becomes an int before the subtraction, so backspace on empty text gives max(0, 0 -
    // 1) = 0 and not a huge unsigned count.
    replace_typed(screen, typed, typed.text.substr(0, std::max(0, static_cast<int>(typed.text.size()) - count)));
}

void edit_text(Screen& screen, TypedText& typed, Key key) {
    if (key == Key::backspace) {
        DropLastChars(screen, typed, 1);
    } else if (character_of(key) != '\0') {
        append_chars(screen, typed, std::string(1, character_of(key)));
    }
}

// One key gives one digit, so factors beyond the ninth cannot be named. With five factors, '3'
// gives 2, while '0' and '6' give nothing.
std::optional<int> factor_of(Key key, int factor_count) {
    const int number = character_of(key) - '0';
    return in_range(number, 1, factor_count) ? std::optional(number - 1) : std::nullopt;
}

std::optional<int> read_factor(Screen& screen, int factor_count, Point place, Escape escape) {
    while (true) {
        const Key key = screen.read_key();
        if (key == Key::escape && escape == Escape::cancels) return std::nullopt;
        if (const std::optional<int> factor = factor_of(key, factor_count)) {
            draw_key(screen, place, key);
            return factor;
        }
    }
}

Answer read_yes_or_no(Screen& screen, Escape escape) {
    while (true) {
        const Key key = screen.read_key();
        if (key == Key::escape && escape == Escape::cancels) return Answer::escape;
        if (const char letter = upchar(character_of(key)); letter == 'Y' || letter == 'N') {
            draw_key(screen, key_answer_place, key);
            Pause(screen);
            return letter == 'Y' ? Answer::yes : Answer::no;
        }
    }
}

Answer AskSaveChanges(Screen& screen) {
    show_question(screen, "Data has been modified. Save?");
    return read_yes_or_no(screen, Escape::cancels);
}

}  // namespace tavelind
