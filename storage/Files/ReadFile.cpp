#include "storage/Files/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Trelk::Systems::Storage {

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string ReadWholeFile(const FolderEntry& entry) {
    const std::string path = entry.Path().string();
    auto fail = [&](int error, const char* what, const char* why = nullptr) {
        std::string message = std::string(what) + " " + path;
        if (why != nullptr) message.append(", ").append(why);
        throw std::system_error(error, std::generic_category(), message);
    };
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
    const Descriptor file{::openat(entry.Folder(), entry.Name().c_str(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        const int error = errno;
        if (error == ELOOP) {
            fail(error, "could not open",
                 "a symbolic link: links in the data folder are not followed");
        }
        fail(error, "could not open");
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) fail(errno, "could not look at");
    if (!S_ISREG(info.st_mode)) fail(EINVAL, "could not read", "which is not a file");

    std::string bytes;
    // One read of the known size at first; reading on to the end covers a file that grew or
    // shrank meanwhile.
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno, "could not read");
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace Trelk::Systems::Storage
