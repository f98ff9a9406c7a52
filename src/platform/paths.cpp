#include "platform/paths.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>

namespace tavelind {
namespace fs = std::filesystem;
namespace {

bool is_present(const Path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool is_a_directory(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool same_but_for_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

/// Of several spellings the first in byte order wins, so the choice does not depend on the file system.
Path find_entry(const Path& directory, const std::string& name, bool (*qualifies)(const Path&)) {
    if (qualifies(directory / name)) return directory / name;
    std::string best;
    std::error_code error;
    for (fs::directory_iterator entry(directory.empty() ? "." : directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string spelling = entry->path().filename();
        if (same_but_for_case(spelling, name) && (best.empty() || spelling < best) && qualifies(entry->path())) {
            best = spelling;
        }
    }
    return directory / (best.empty() ? name : best);
}

Path find_directory(std::string_view typed) {
    const Path as_typed = with_slashes(typed);
    Path found = as_typed.root_path();
    for (const Path& name : as_typed.relative_path()) {
        if (!name.empty()) found = find_directory_in(found, name.native());
    }
    return found;
}

}  // namespace

SplitPath split_path(std::string_view typed) {
    const std::size_t separator = typed.find_last_of("/\\");
    const std::size_t start = separator == std::string_view::npos ? 0 : separator + 1;
    return {std::string(typed.substr(0, start)), std::string(typed.substr(start))};
}

std::string with_slashes(std::string_view typed) {
    std::string path(typed);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

Path find_file_in(const Path& directory, std::string_view name) {
    return find_entry(directory, std::string(name), is_present);
}

Path find_directory_in(const Path& directory, std::string_view name) {
    return find_entry(directory, std::string(name), is_a_directory);
}

Path find_file(std::string_view typed) {
    const auto [directory, name] = split_path(typed);
    return find_file_in(find_directory(directory), name);
}

bool change_directory(std::string_view typed) { return chdir(find_directory(typed).c_str()) == 0; }

Path current_directory() { return fs::current_path(); }

Path program_directory() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

bool is_file(const Path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored) && !is_a_directory(path);
}

std::optional<std::uintmax_t> readable_size(const Path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || access(path.c_str(), R_OK) != 0) return std::nullopt;
    return size;
}

}  // namespace tavelind
