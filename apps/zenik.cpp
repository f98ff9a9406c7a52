/*
 * Opens a window and hands it to run_zenik with the arguments after the program name.
 */
#include <vector>

#include "graphics/window.h"
#include "handrot/zenik.h"

int main(int argc, char** argv) {
    tavelind::Terminal terminal;
    tavelind::Disk disk;
    const auto window = tavelind::make_window("Zenik");
    return tavelind::run_zenik(terminal, *window, disk, std::vector<std::string>(argv + 1, argv + argc));
}
