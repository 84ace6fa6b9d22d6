#include "storage/Files/AtomicFile.h"

#include <cerrno>
#include <cstring>

namespace Trelk::Systems::Storage {

namespace {

std::string Failure(const char* step, const std::filesystem::path& path, int error) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

}  // namespace

std::filesystem::path TemporaryFileFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

ReplaceResult ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    FileSteps& steps) {
    const std::filesystem::path temporary = TemporaryFileFor(target);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    const int fd = steps.OpenForWrite(temporary);
    if (fd < 0) return {false, Failure("could not create", temporary, errno)};

    // Until the rename succeeds, any failure removes the temporary file and keeps the old one.
    auto abandon = [&](std::string reason, bool closeFirst) {
        if (closeFirst) steps.Close(fd);
        steps.Remove(temporary);
        return ReplaceResult{false, std::move(reason)};
    };

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = steps.Write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(Failure("could not write", temporary, errno), true);
        }
        if (n == 0) return abandon(Failure("could not write", temporary, EIO), true);
        written += static_cast<std::size_t>(n);
    }
    if (steps.Sync(fd) != 0) {
        return abandon(Failure("could not flush", temporary, errno), true);
    }
    // A failed close can report a deferred write error; the file is not trusted then.
    if (steps.Close(fd) != 0) return abandon(Failure("could not close", temporary, errno), false);
    if (steps.Rename(temporary, target) != 0) {
        return abandon(Failure("could not replace", target, errno), false);
    }
    // The new file is in place; only its survival of a power loss is in doubt now.
    if (steps.SyncFolder(folder) != 0) {
        return {true, Failure("could not flush folder", folder, errno)};
    }
    return {true, {}};
}

}  // namespace Trelk::Systems::Storage
