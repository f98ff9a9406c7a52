#pragma once

#include <cstdint>
#include <cstdlib>

#include "handrot/zenik.h"
#include "main_program.h"
#include "support/invented_study.h"
#include "support/scratch_folder.h"
#include "support/scripted_user.h"

namespace tavelind {

/// A small study "q", taken as far as its flags, that every input gets afresh.
struct Playground {
    Playground() {
        const Study study = invented_study(9, 9, 2);
        write_study(study);
        menu("2\nx\n" + components_to_flags(study, 3));
        files = all_files();
    }

    void menu(const std::string& answers) {
        ScriptedConsole console("\n" + answers);
        run_tavelind(console, disk, "q", "none");
    }

    void zenik(const std::string& study, const Keys& keys) {
        ScriptedConsole terminal;
        ScriptedDisplay display(keys);
        try {
            run_zenik(terminal, display, disk, std::vector<std::string>{study, "/qs"});
        } catch (const OutOfKeys&) {
        }
    }

    ScratchFolder folder;
    Disk disk;
    Files files;
};

inline Playground& playground() {
    static Playground instance;
    return instance;
}

/// Adds a starting input to the corpus, whose absolute path is the last argument of a fuzz target.
inline void seed_corpus(int argc, char** argv, const std::string& name, const std::string& input) {
    if (argc > 1 && is_directory(Path(argv[argc - 1]))) write_file(Path(argv[argc - 1]) / name, input);
}

}  // namespace tavelind
