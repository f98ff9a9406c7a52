#pragma once

#include <map>
#include <string>

#include "platform/paths.h"

namespace tavelind {

/// File contents by their path below the current directory.
using Files = std::map<std::string, std::string>;

/// A new empty folder that is the current directory while this lives. EDITOR and VIEWER are unset.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const Path& path() const { return path_; }

    /// Changes back into the folder and leaves just these files in it.
    void reset(const Files& files = {}) const;

private:
    Path previous_;
    Path path_;
};

void write_file(const Path& path, const std::string& bytes);
void write_script(const Path& path, const std::string& commands);
std::string read_file(const Path& path);
Files all_files();

}  // namespace tavelind
