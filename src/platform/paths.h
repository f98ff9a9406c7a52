#pragma once

// Studies come from DOS disks, so a typed path may use either separator and any letter case. Every name is looked
// for as typed first and then ignoring case; a name that is not found stays as typed, ready for a new file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavelind {

using Path = std::filesystem::path;

/// A typed path, cut behind its last "/" or "\".
struct SplitPath {
    std::string directory;  ///< Empty, or ending with its separator.
    std::string name;
};
SplitPath split_path(std::string_view typed);

/// The typed path with "/" for every "\".
std::string with_slashes(std::string_view typed);

/// The file `name` of a directory; an empty directory is the current one.
Path find_file_in(const Path& directory, std::string_view name);

/// The subdirectory `name` of a directory.
Path find_directory_in(const Path& directory, std::string_view name);

/// The file that a typed path names.
Path find_file(std::string_view typed);

/// Makes the typed directory the current one; false when that fails.
bool change_directory(std::string_view typed);

Path current_directory();

/// The directory of the running executable, however it was started.
Path program_directory();

/// Whether there is something of that name other than a directory.
bool is_file(const Path& path);

/// The length of an ordinary file that can be opened for reading; nothing for everything else.
std::optional<std::uintmax_t> readable_size(const Path& path);

}  // namespace tavelind
