#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace Trelk::Systems::Storage {

/// The operating-system calls a file replacement is made of, behind one interface so tests can
/// make any step fail. Names are single entries of the folder open as `folder` (a descriptor),
/// so no step resolves a path that a link could redirect. Each returns what the system call
/// returns (-1 on failure, with errno set), so callers check every result the same way.
class FileSteps {
public:
    virtual ~FileSteps() = default;
    /// Creates `name` for writing only if nothing, not even a link, has that name (EEXIST
    /// otherwise); returns a descriptor or -1.
    virtual int CreateExclusive(int folder, const std::string& name) = 0;
    /// Writes up to `size` bytes; may write fewer, or fail with EINTR.
    virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
    /// Flushes the file's data to the device.
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    /// Replaces `to` with `from` in one step; a link named `to` is replaced, not followed.
    virtual int Rename(int folder, const std::string& from, const std::string& to) = 0;
    /// Renames `from` to `to` only if nothing has the name `to` (EEXIST otherwise).
    virtual int RenameNoReplace(int folder, const std::string& from, const std::string& to) = 0;
    /// Flushes a folder's entries (a rename inside it) to the device.
    virtual int SyncFolder(int folder) = 0;
    /// Removes a file (a link itself, never what it leads to).
    virtual int Remove(int folder, const std::string& name) = 0;
};

/// The real calls. Open to derivation so that a test or a benchmark can change single steps
/// and keep the real ones for the rest.
class PosixFileSteps : public FileSteps {
public:
    /// The one shared instance; it holds no state.
    static PosixFileSteps& Instance();

    int CreateExclusive(int folder, const std::string& name) override;
    ssize_t Write(int fd, const void* data, std::size_t size) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int Rename(int folder, const std::string& from, const std::string& to) override;
    int RenameNoReplace(int folder, const std::string& from, const std::string& to) override;
    int SyncFolder(int folder) override;
    int Remove(int folder, const std::string& name) override;
};

}  // namespace Trelk::Systems::Storage
