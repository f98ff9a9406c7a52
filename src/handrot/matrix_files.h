#pragma once

// The files that zenik reads and writes. A read that fails throws FileError. A write that fails leaves the old content,
// is told in the window and at the terminal, and is noted in `unsaved_files`; the program goes on.

#include <span>

#include "handrot/screen.h"
#include "handrot/workspace.h"

namespace tavelind {

/// Reads a factor matrix file, and the sort names beside it. Throws BadFile for one with errors.
LoadedStudy read_study(Disk& disk, const Path& file);

/// Replaces the rotated matrix file with these factors, in this order. False when that failed.
bool write_rotated_file(Screen& screen, Workspace& work, std::span<const int> factors);

/// Replaces the hand-rotation file with the whole matrix.
void WriteHroFile(Screen& screen, Workspace& work);

/// Logs a turn, behind any earlier ones that could not be logged.
void AppendRotationLog(Screen& screen, Workspace& work, FactorPair pair, int degrees);

}  // namespace tavelind
