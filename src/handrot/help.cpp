/*
 * Puts up the help texts, two in a dialog box and the usage on the console. The box stays until a
 * key is read, and that key is dropped. Nothing here removes the box, so the caller has to draw
 * its screen again, as the loops of the main and the rotation screen do.
 */
#include "handrot/help.h"

#include "common/product.h"
#include "graphics/small_font.h"
#include "handrot/dialogs.h"

namespace tavelind {

void ShowHelp(Screen& screen, HelpText text) {
    constexpr int left = 110;
    DrawDialogBox(screen, {{100, 100}, {540, 380}});
    if (text == HelpText::rotation) {
        // The heights are screen positions, not offsets in the box, and must lie between its edges
        // at 100 and 380. The std::string makes + join text, as a bare literal is only a pointer
        // there. The joined strings live until the call ends.
        screen.text_lines(left, {{110, "Hand-Rotation-Help:"},
                                 {130, std::string("Page Up  : Rotate the axes by + 90") + degree_sign},
                                 {150, std::string("Page Down: Rotate the axes by - 90") + degree_sign},
                                 {170, "Insert   : Choose the points to be highlighted"},
                                 {190, "+        : Increase rotation speed"},
                                 {210, "-        : Decrease rotation speed"},
                                 {230, "ESC      : Discard changes"},
                                 {250, "CR       : Accept changes"}});
    } else {
        screen.text_lines(left, {{110, "High-resolution hand-rotation Add-on for Tavelind:"},
                                 {130, credit_line()},
                                 {210, "If red arrows are shown you can scroll the screen:"},
                                 {230, "Arrow Up  : Scroll up"},
                                 {250, "Arrow Down: Scroll down"},
                                 {270, "Pg Up     : Scroll fast up"},
                                 {290, "Pg Down   : Scroll fast down"},
                                 {310, "Home      : Go to the first line of values"},
                                 {330, "End       : Go to the last line of values"}});
    }
    screen.read_key();
}

void ShowHelp(Console& console) {
    console.line(" Zenik Version 1.4");
    console.line(" A high-resolution hand-rotation Add-on for Tavelind");
    console.line(' ' + credit_line());
    // The line break right behind the opening bracket is part of the text.
    console.write(R"(
Usage:
zenik [/?] [/qs] [<study>[.<ext>]]
    Options:
         /?: Displays this help view
        /qs: Quickstart
             Gets you directly to the main screen
    <study>: A Tavelind study name with or without path
      <ext>: one of: .UNR / .ROT / .HRO
)");
}

std::string credit_line() { return "Written by " + std::string(authors); }

}  // namespace tavelind
