/*
 * Keeps the picture in a canvas of its own and hands it to the display when a key is read or a
 * pause begins.
 */
#include "handrot/screen.h"

namespace tavelind {

void Screen::clear() {
    without_dialog_.reset();
    canvas_.bar({{0, 0}, {Canvas::width, Canvas::height}}, Colour::white);
}

// The first dialog after a clear() saves the picture beneath it, and each later one restores that
// copy, so whatever was drawn in between goes too.
void Screen::prepare_for_dialog() {
    if (without_dialog_) {
        canvas_ = *without_dialog_;
    } else {
        without_dialog_ = canvas_;
    }
}

void Screen::text(Point at, std::string_view characters, Colour colour) {
    canvas_.text(at, characters, colour, fonts_.small);
}

void Screen::text_lines(int x, std::initializer_list<TextLine> lines) {
    for (const TextLine& line : lines) text({x, line.y}, line.text);
}

Key Screen::read_key() {
    show();
    const Key key = display_.next_key();
    if (key == Key::close_window) throw WindowClosed{};
    return key;
}

void WaitRetrace(Display& display) { display.wait_for_frame(); }

void WaitRetraces(Display& display, int frames) {
    for (int frame = 0; frame < frames; ++frame) WaitRetrace(display);
}

void Pause(Screen& screen, int frames) {
    screen.show();
    WaitRetraces(screen.display(), frames);
}

}  // namespace tavelind
