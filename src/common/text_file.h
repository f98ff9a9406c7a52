#pragma once

// Files are written with CR LF and read with CR LF or LF. A DOS end-of-file mark as the very last byte is ignored.

#include <string>
#include <string_view>

#include "platform/disk.h"

namespace tavelind {

/// Adds a line, with its line end, to the text of a file.
void append_line(std::string& text, std::string_view line = {});

/// The bytes of a file without the end-of-file mark.
std::string_view without_end_mark(std::string_view bytes);

/// Adds lines to a file, all or nothing. They start on a line of their own, and a missing file is created.
void append_to_file(Disk& disk, const Path& path, std::string_view lines);

}  // namespace tavelind
