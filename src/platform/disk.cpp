#include "platform/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace tavelind {
namespace fs = std::filesystem;
namespace {

constexpr mode_t new_file_mode = 0666;
constexpr std::size_t largest_file = std::size_t{256} << 20;  // Hundreds of times the largest project file.

[[noreturn]] void fail(std::string_view action, const Path& path, int error = errno) {
    throw FileError(action, path, std::strerror(error));
}

/// Where a chain of symbolic links ends, whether or not a file is there.
Path behind_links(const Path& path) {
    constexpr int longest_chain = 40;
    Path target = path;
    for (int link = 0; link < longest_chain; ++link) {
        std::error_code not_a_link;
        const Path next = fs::read_symlink(target, not_a_link);
        if (not_a_link) return target;
        target = target.parent_path() / next;
    }
    fail("save", path, ELOOP);
}

/// A rename would replace anything, so what writing in place would refuse is refused here, for root as well.
void require_replaceable(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) fail("save", path);
        return;
    }
    if (!S_ISREG(status.st_mode)) throw FileError("save", path, "Not an ordinary file");
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) throw FileError("save", path, "File is write-protected");
    if (access(path.c_str(), W_OK) != 0) fail("save", path);
}

/// The first of NAME, NAME1, NAME2, ... that the directory does not hold in any spelling.
Path unused_name(const Path& directory, const std::string& name) {
    std::error_code ignored;
    Path candidate = find_file_in(directory, name);
    for (int number = 1; fs::exists(fs::symlink_status(candidate, ignored)); ++number) {
        candidate = find_file_in(directory, name + std::to_string(number));
    }
    return candidate;
}

/// Deletes a file on leaving its scope, unless it is kept.
class Provisional {
public:
    explicit Provisional(Path path) : path_(std::move(path)) {}
    ~Provisional() {
        if (!path_.empty()) unlink(path_.c_str());
    }
    Provisional(const Provisional&) = delete;
    Provisional& operator=(const Provisional&) = delete;

    void keep() { path_.clear(); }

private:
    Path path_;
};

}  // namespace

FileError::FileError(std::string_view action, const Path& path, std::string_view cause)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", action, path.c_str(), cause)) {}

class Disk::OpenFile {
public:
    OpenFile(Disk& disk, const Path& path, int flags)
        : disk_(disk), number_(disk.sys_open(path, flags | O_CLOEXEC | O_NONBLOCK, new_file_mode)) {}
    ~OpenFile() {
        if (number_ >= 0) ::close(number_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool is_open() const { return number_ >= 0; }
    int number() const { return number_; }

    /// Some file systems report a failed write only here.
    bool close() { return disk_.sys_close(std::exchange(number_, -1)) == 0; }

private:
    Disk& disk_;
    int number_;
};

std::optional<std::string> Disk::read(const Path& path) {
    const OpenFile file(*this, path, O_RDONLY);
    if (!file.is_open() && errno == ENOENT) return std::nullopt;
    struct stat status {};
    if (!file.is_open() || fstat(file.number(), &status) != 0) fail("read", path);
    if (!S_ISREG(status.st_mode)) throw FileError("read", path, "Not an ordinary file");

    std::string bytes;
    std::size_t filled = 0;
    for (std::size_t room = static_cast<std::size_t>(status.st_size) + 1; room <= largest_file; room *= 2) {
        bytes.resize(room);
        while (filled < room) {
            const ssize_t count = sys_read(file.number(), bytes.data() + filled, room - filled);
            if (count < 0) fail("read", path);
            if (count == 0) {
                bytes.resize(filled);
                return bytes;
            }
            filled += static_cast<std::size_t>(count);
        }
    }
    fail("read", path, EFBIG);
}

void Disk::save(const Path& path, std::string_view bytes, Durability durability) {
    require_replaceable(path);
    replace(path, path, bytes, durability);
}

Path Disk::save_with_backup(const Path& path, std::string_view bytes) {
    require_replaceable(path);
    Path backup = unused_name(path.parent_path(), path.filename().native() + ".bak");
    replace(backup, path, read(path).value_or(""), Durability::flushed);
    Provisional unless_saved(backup);
    replace(path, path, bytes, Durability::flushed);
    unless_saved.keep();
    return backup;
}

void Disk::replace(const Path& path, const Path& model, std::string_view bytes, Durability durability) {
    const Path target = behind_links(path);
    const Path draft = unused_name(target.parent_path(), fmt::format(".tavelind-{}.tmp", getpid()));
    OpenFile file(*this, draft, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.is_open()) fail("save", path);
    Provisional unless_renamed(draft);

    if (struct stat old{}; stat(model.c_str(), &old) == 0) {
        // Only root may give a file away, and some file systems have no permissions at all; neither stops a save.
        if (fchown(file.number(), old.st_uid, old.st_gid) != 0) {
            [[maybe_unused]] const int group_kept = fchown(file.number(), static_cast<uid_t>(-1), old.st_gid);
        }
        if (!copy_access_list(model, file.number()) && errno != ENOTSUP) fail("save", path);
        if (sys_fchmod(file.number(), old.st_mode & ALLPERMS) != 0 && errno != EPERM && errno != ENOTSUP) {
            fail("save", path);
        }
    }
    while (!bytes.empty()) {
        const ssize_t count = sys_write(file.number(), bytes.data(), bytes.size());
        if (count < 0) fail("save", path);
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    if (durability == Durability::flushed && sys_fsync(file.number()) != 0) fail("save", path);
    if (!file.close() || sys_rename(draft, target) != 0) fail("save", path);
    unless_renamed.keep();
}

bool Disk::copy_access_list(const Path& model, int file) {
    constexpr const char* attribute = "system.posix_acl_access";
    std::string list(XATTR_SIZE_MAX, '\0');
    const ssize_t size = sys_getxattr(model, attribute, list.data(), list.size());
    if (size >= 0) return sys_fsetxattr(file, attribute, list.data(), static_cast<std::size_t>(size)) == 0;
    // The new file may have inherited a list from its directory.
    return errno == ENODATA && (sys_fremovexattr(file, attribute) == 0 || errno == ENODATA);
}

void Disk::create_if_missing(const Path& path) {
    if (!OpenFile(*this, path, O_RDONLY | O_CREAT).is_open()) fail("open", path);
}

void Disk::remove_if_empty(const Path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0) unlink(path.c_str());
}

void Disk::make_directory(const Path& path) {
    std::error_code error;
    fs::create_directory(path, error);
    if (error) fail("make the directory", path, error.value());
}

int Disk::sys_open(const Path& path, int flags, mode_t mode) {
    // The system would stop reading the name at a zero byte and open another file.
    if (path.native().find('\0') != std::string::npos) {
        errno = EINVAL;
        return -1;
    }
    return ::open(path.c_str(), flags, mode);
}

ssize_t Disk::sys_read(int file, char* bytes, std::size_t count) { return ::read(file, bytes, count); }
ssize_t Disk::sys_write(int file, const char* bytes, std::size_t count) { return ::write(file, bytes, count); }
int Disk::sys_fchmod(int file, mode_t mode) { return ::fchmod(file, mode); }
ssize_t Disk::sys_getxattr(const Path& path, const char* name, char* value, std::size_t size) {
    return ::getxattr(path.c_str(), name, value, size);
}
int Disk::sys_fsetxattr(int file, const char* name, const char* value, std::size_t size) {
    return ::fsetxattr(file, name, value, size, 0);
}
int Disk::sys_fremovexattr(int file, const char* name) { return ::fremovexattr(file, name); }
int Disk::sys_fsync(int file) { return ::fsync(file); }
int Disk::sys_close(int file) { return ::close(file); }
int Disk::sys_rename(const Path& from, const Path& to) { return ::rename(from.c_str(), to.c_str()); }

}  // namespace tavelind
