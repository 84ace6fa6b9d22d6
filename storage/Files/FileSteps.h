#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace Trelk::Systems::Storage {

/// The operating-system calls a file replacement is made of, behind one interface so tests can
/// make any step fail. Each returns what the system call returns (-1 on failure, with errno
/// set), so callers check every result the same way.
class FileSteps {
public:
    virtual ~FileSteps() = default;
    /// Creates or truncates `path` for writing; returns a descriptor or -1.
    virtual int OpenForWrite(const std::filesystem::path& path) = 0;
    /// Writes up to `size` bytes; may write fewer, or fail with EINTR.
    virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
    /// Flushes the file's data to the device.
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    /// Replaces `to` with `from` in one step.
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Flushes a folder's entries (a rename inside it) to the device.
    virtual int SyncFolder(const std::filesystem::path& folder) = 0;
    /// Removes a file.
    virtual int Remove(const std::filesystem::path& path) = 0;
};

/// The real calls.
class PosixFileSteps final : public FileSteps {
public:
    /// The one shared instance; it holds no state.
    static PosixFileSteps& Instance();

    int OpenForWrite(const std::filesystem::path& path) override;
    ssize_t Write(int fd, const void* data, std::size_t size) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int SyncFolder(const std::filesystem::path& folder) override;
    int Remove(const std::filesystem::path& path) override;
};

}  // namespace Trelk::Systems::Storage
