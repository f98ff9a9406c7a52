#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/disk.h"

namespace tavelind {

/// A project whose raw data file and statement file both exist.
struct ExportProject {
    std::string ProjectPath;  ///< As it is shown: in capitals, with its directory and without an extension.
    Path raw_data;
    Path statements;
    Path directory;           ///< Where the raw data file lies, and where the output goes.
    std::string output_name;  ///< The project's name in capitals, for new output.
};

/// True for a file that can be opened and is not empty. An empty file is deleted, and none is ever created.
bool FileExists(Disk& disk, const Path& file);

/// The position, counted from 1, of the last instance of `search` in the text; 0 when there is none.
int LastInstr(std::string_view text, std::string_view search);

/// Takes the project from the command line, and asks until one is named that exists.
ExportProject select_export_project(Console& console, Disk& disk, std::span<const std::string> arguments);

}  // namespace tavelind
