#pragma once

#include <bitset>
#include <set>
#include <string>
#include <vector>

#include "handrot/factor_matrix.h"
#include "handrot/study_name.h"
#include "platform/console.h"
#include "platform/disk.h"

namespace tavelind {

inline constexpr int zenik_max_sorts = 400;

/// What a load replaces, all together or not at all.
struct LoadedStudy {
    Path file;  ///< The matrix file; output goes beside it, under its stem.
    std::string HeaderLine1;
    std::string HeaderLine2;  ///< Both lines are written back as they were read.
    int StatementCount = 0;
    FactorMatrix matrix;
    Matrix<char> Flags;                  ///< "X" where the sort defines the factor, else a blank.
    std::vector<std::string> SortNames;  ///< One for each sort, of 8 characters.
    std::string unlogged;                ///< Lines that have yet to reach the rotation log.

    void clear_flags() { Flags = Matrix<char>(matrix.SortCount(), matrix.FactorCount(), ' '); }
};

/// The state of a run of zenik.
struct Workspace {
    Disk& disk;
    Console& terminal;
    LoadedStudy study{};
    std::bitset<zenik_max_sorts> Marks{};  ///< The highlighted sorts; never saved, and kept across loads.
    bool Modified = false;                 ///< Leaving or loading must offer to save.
    bool LogHeaderPending = false;         ///< The next rotation starts a new rotation log.
    bool LoadPending = false;              ///< The study of the command line has yet to be loaded.
    NamedStudy pending{};                  ///< That study.
    std::set<Path> unsaved_files{};        ///< Those whose last write failed.
};

}  // namespace tavelind
