#pragma once

// A question is a white box with the answer drawn below it. Keys that are no answer are ignored, and an accepted
// answer stays for a moment.

#include <optional>
#include <string>
#include <string_view>

#include "handrot/screen.h"

namespace tavelind {

inline constexpr Box usual_dialog{{50, 200}, {590, 280}};
inline constexpr Point typed_answer_place{80, 250};
inline constexpr Point key_answer_place{100, 250};

/// A white box with a black frame, in place of any dialog box before it.
void DrawDialogBox(Screen& screen, Box box);

/// The usual box with a question in it.
void show_question(Screen& screen, std::string_view question);

/// The usual box with red text, larger than usual by `size_increase`. No key is awaited.
void ShowMessage(Screen& screen, std::string_view text, int size_increase);

/// Text that is being typed into a dialog box. Of one that outgrows the box, the end is shown.
struct TypedText {
    Point place;
    std::string text{};
};
void append_chars(Screen& screen, TypedText& typed, std::string_view characters);

/// Removes the last characters, from the screen as well.
void DropLastChars(Screen& screen, TypedText& typed, int count);

/// Backspace takes a character off, any other plain key is appended, and an extended key is ignored.
void edit_text(Screen& screen, TypedText& typed, Key key);

/// The factor, counted from 0, that a digit key names.
std::optional<int> factor_of(Key key, int factor_count);

enum class Escape { ignored, cancels };

/// Waits for the digit of a factor and draws it.
std::optional<int> read_factor(Screen& screen, int factor_count, Point place, Escape escape);

enum class Answer { yes, no, escape };

/// Waits for Y or N and draws it.
Answer read_yes_or_no(Screen& screen, Escape escape);

Answer AskSaveChanges(Screen& screen);

}  // namespace tavelind
