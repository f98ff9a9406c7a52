/*
 * Gives a test its own current directory and helpers that fill and read it. Relative paths resolve
 * there, so the helpers rely on the folder being current.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tavelind {
namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : previous_(fs::current_path()) {
    std::string name = fs::temp_directory_path() / "tavelind-XXXXXX";
    // mkdtemp replaces the X characters inside name itself, so name then holds the real path.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = fs::canonical(name);
    fs::current_path(path_);
    unsetenv("EDITOR");
    unsetenv("VIEWER");
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Leaves the folder before deleting it; the error codes keep the destructor from throwing.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void ScratchFolder::reset(const Files& files) const {
    // A run may have changed directory, and the names below are relative.
    fs::current_path(path_);
    for (const auto& entry : fs::directory_iterator(path_)) fs::remove_all(entry);
    for (const auto& [name, bytes] : files) write_file(name, bytes);
}

void write_file(const Path& path, const std::string& bytes) {
    // A bare file name has no parent to create.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void write_script(const Path& path, const std::string& commands) {
    write_file(path, "#!/bin/sh\n" + commands + "\n");
    fs::permissions(path, fs::perms::owner_all);
}

std::string read_file(const Path& path) {
    std::ostringstream bytes;
    // A file that cannot be opened reads as empty.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

Files all_files() {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        // Normalising turns "./bin/x" into "bin/x"; empty folders leave no entry.
        if (entry.is_regular_file()) files[entry.path().lexically_normal()] = read_file(entry);
    }
    return files;
}

}  // namespace tavelind
