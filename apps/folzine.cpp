/*
 * Passes the command-line words after the program name to run_folzine and returns its status.
 */
#include <vector>

#include "htmlexport/export_programs.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
    tavelind::Terminal terminal;
    tavelind::Disk disk;
    return tavelind::run_folzine(terminal, disk, std::vector<std::string>(argv + 1, argv + argc));
}
