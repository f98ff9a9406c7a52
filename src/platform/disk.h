#pragma once

#include <sys/types.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/paths.h"

namespace tavelind {

/// A file operation failed. The text names the file and the cause.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view action, const Path& path, std::string_view cause);
};

/// Whether a saved file must be on the disk before it replaces the old one.
enum class Durability { flushed, cached };

/// Reads and replaces whole files; no file stays open between calls. Failures are thrown as FileError.
class Disk {
public:
    virtual ~Disk() = default;

    /// The bytes of a file, or nothing when there is no such file.
    std::optional<std::string> read(const Path& path);

    /// Replaces a file, all or nothing: a failure leaves the old content and no other file. Permissions, the access
    /// control list and symbolic links survive, and a write-protected file is refused.
    void save(const Path& path, std::string_view bytes, Durability durability = Durability::flushed);

    /// Like save, but first keeps the old bytes as NAME.bak (or NAME.bak1, NAME.bak2, ...), which it returns.
    Path save_with_backup(const Path& path, std::string_view bytes);

    /// Makes sure that a file can be opened, creating it empty when it is missing.
    void create_if_missing(const Path& path);

    /// Deletes an ordinary file of length zero and leaves anything else alone.
    void remove_if_empty(const Path& path);

    /// Makes a directory unless it exists.
    void make_directory(const Path& path);

protected:
    // The system calls behind the above, with their POSIX meaning. Tests override them to make each fail in turn.
    virtual int sys_open(const Path& path, int flags, mode_t mode);
    virtual ssize_t sys_read(int file, char* bytes, std::size_t count);
    virtual ssize_t sys_write(int file, const char* bytes, std::size_t count);
    virtual int sys_fchmod(int file, mode_t mode);
    virtual ssize_t sys_getxattr(const Path& path, const char* name, char* value, std::size_t size);
    virtual int sys_fsetxattr(int file, const char* name, const char* value, std::size_t size);
    virtual int sys_fremovexattr(int file, const char* name);
    virtual int sys_fsync(int file);
    virtual int sys_close(int file);
    virtual int sys_rename(const Path& from, const Path& to);

private:
    class OpenFile;

    /// Puts the bytes in place of `path` by way of a file beside it that has the owner and permissions of `model`.
    void replace(const Path& path, const Path& model, std::string_view bytes, Durability durability);

    /// Gives an open file the access control list of `model`, or none. False, with errno set, when that fails.
    bool copy_access_list(const Path& model, int file);
};

}  // namespace tavelind
