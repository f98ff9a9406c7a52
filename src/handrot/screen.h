#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "graphics/display.h"

namespace tavelind {

/// The stroked fonts that are built into the program.
struct Fonts {
    StrokedFont gothic;
    StrokedFont sans_serif;
    StrokedFont small;
    StrokedFont triplex;
};

/// Thrown in place of a key when the user closes the window; whatever is open backs out.
struct WindowClosed {};

/// A line of a menu or a help text.
struct TextLine {
    int y;
    std::string_view text;
};

/// What the screens draw on and take their keys from. The canvas reaches the display only when the program waits, so
/// a screen simply draws itself whole after every key, and nothing flickers or is left behind.
class Screen {
public:
    Screen(Display& display, const Fonts& fonts) : display_(display), fonts_(fonts) {}

    Canvas& canvas() { return canvas_; }
    const Fonts& fonts() const { return fonts_; }

    /// Starts a new picture on white.
    void clear();

    /// Takes the last dialog box away, if there is one, before the next is drawn.
    void prepare_for_dialog();

    /// Text in the Small font at its natural size.
    void text(Point at, std::string_view characters, Colour colour = Colour::black);
    void text_lines(int x, std::initializer_list<TextLine> lines);

    void show() { display_.show(canvas_); }
    Display& display() { return display_; }

    /// Shows the picture and waits for a key. Throws WindowClosed.
    Key read_key();

private:
    Display& display_;
    const Fonts& fonts_;
    Canvas canvas_;
    std::optional<Canvas> without_dialog_;
};

/// Waits for the next frame of the display.
void WaitRetrace(Display& display);
void WaitRetraces(Display& display, int frames);

/// The usual time for which an answer or a message stays to be read.
inline constexpr int reading_frames = 50;

/// Shows the picture for this many frames.
void Pause(Screen& screen, int frames = reading_frames);

}  // namespace tavelind
