/*
 * Starts run_tavelind with the first argument, or an empty one, and ignores further arguments.
 */
#include "main_program.h"
#include "platform/memory.h"
#include "platform/terminal.h"

int main(int argc, char** argv) {
    tavelind::keep_freed_memory();
    tavelind::Terminal terminal;
    tavelind::Disk disk;
    return tavelind::run_tavelind(terminal, disk, argc > 1 ? argv[1] : "", tavelind::program_directory());
}
