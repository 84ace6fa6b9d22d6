#include "storage/Files/FileSteps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace Trelk::Systems::Storage {

PosixFileSteps& PosixFileSteps::Instance() {
    static PosixFileSteps steps;
    return steps;
}

int PosixFileSteps::OpenForWrite(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

ssize_t PosixFileSteps::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int PosixFileSteps::Sync(int fd) { return ::fsync(fd); }

int PosixFileSteps::Close(int fd) { return ::close(fd); }

int PosixFileSteps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

int PosixFileSteps::SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int result = ::fsync(fd);
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return result;
}

int PosixFileSteps::Remove(const std::filesystem::path& path) { return ::unlink(path.c_str()); }

}  // namespace Trelk::Systems::Storage
