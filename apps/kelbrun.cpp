/*
 * Runs run_kelbrun on a terminal and disk and returns its status.
 */
#include "factoring/kelbrun.h"
#include "platform/terminal.h"

int main() {
    tavelind::Terminal terminal;
    tavelind::Disk disk;
    return tavelind::run_kelbrun(terminal, disk);
}
