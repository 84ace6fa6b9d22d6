#include "storage/Files/FileSteps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace Trelk::Systems::Storage {

PosixFileSteps& PosixFileSteps::Instance() {
    static PosixFileSteps steps;
    return steps;
}

int PosixFileSteps::CreateExclusive(int folder, const std::string& name) {
    // O_EXCL never opens an existing entry; O_NOFOLLOW says so for a link in any case.
    return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0600);
}

ssize_t PosixFileSteps::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int PosixFileSteps::Sync(int fd) { return ::fsync(fd); }

int PosixFileSteps::Close(int fd) { return ::close(fd); }

int PosixFileSteps::Rename(int folder, const std::string& from, const std::string& to) {
    return ::renameat(folder, from.c_str(), folder, to.c_str());
}

int PosixFileSteps::RenameNoReplace(int folder, const std::string& from, const std::string& to) {
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the flag: look first. Another writer could take the name in
    // between; this is only the fallback.
    struct stat info {};
    if (::fstatat(folder, to.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(folder, from.c_str(), folder, to.c_str());
}

int PosixFileSteps::SyncFolder(int folder) { return ::fsync(folder); }

int PosixFileSteps::Remove(int folder, const std::string& name) {
    return ::unlinkat(folder, name.c_str(), 0);
}

}  // namespace Trelk::Systems::Storage
