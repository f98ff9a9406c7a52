/*
 * Extends a text file by reading it whole, ending its last line, adding the new lines and saving
 * the result in a single step.
 */
#include "common/text_file.h"

namespace tavelind {

void append_line(std::string& text, std::string_view line) {
    text += line;
    text += "\r\n";
}

std::string_view without_end_mark(std::string_view bytes) {
    if (bytes.ends_with('\x1A')) bytes.remove_suffix(1);
    return bytes;
}

void append_to_file(Disk& disk, const Path& path, std::string_view lines) {
    std::string text(without_end_mark(disk.read(path).value_or("")));
    // A file ending in a lone CR gets one CR LF, not CR CR LF.
    if (text.ends_with('\r')) text.pop_back();
    if (!text.empty() && !text.ends_with('\n')) append_line(text);
    text += lines;
    disk.save(path, text);
}

}  // namespace tavelind
