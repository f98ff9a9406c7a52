#pragma once

// The files that zenik reads and writes. A file operation that fails throws FileError and leaves the old content.

#include <span>

#include "handrot/workspace.h"

namespace tavelind {

/// Reads a factor matrix file, and the sort names beside it. Throws BadFile for one with errors.
LoadedStudy read_study(Disk& disk, const Path& file);

/// Replaces the rotated matrix file with these factors, in this order.
void write_rotated_file(const Workspace& work, std::span<const int> factors);

/// Replaces the hand-rotation file with the whole matrix.
void WriteHroFile(const Workspace& work);

/// Starts the rotation log anew if nothing has been logged since the load.
void StartRotationLog(Workspace& work);

void AppendRotationLog(const Workspace& work, FactorPair pair, int degrees);

}  // namespace tavelind
