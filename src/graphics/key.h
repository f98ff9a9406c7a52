#pragma once

namespace tavelind {

/// A key press. A plain character is its byte, 0 to 255; an extended key is 256 plus its scan code.
enum class Key {
    backspace = 8,
    tab = 9,
    enter = 13,
    escape = 27,

    other_extended = 256,
    alt_x = 256 + 45,
    f1 = 256 + 59,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    home = 256 + 71,
    up,
    page_up,
    left = 256 + 75,
    right = 256 + 77,
    end = 256 + 79,
    down,
    page_down,
    insert,
    del,

    close_window = 512,  ///< Not a key, but it arrives in turn with them.
};

constexpr Key key_of(char character) { return static_cast<Key>(static_cast<unsigned char>(character)); }

constexpr bool is_plain(Key key) { return key < Key::other_extended; }

/// The character of a plain key; 0 for an extended one.
constexpr char character_of(Key key) { return is_plain(key) ? static_cast<char>(key) : '\0'; }

}  // namespace tavelind
