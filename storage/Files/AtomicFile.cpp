#include "storage/Files/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>
#include <system_error>

namespace Trelk::Systems::Storage {

namespace {

constexpr std::string_view kTemporaryPrefix = ".trelk-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryDigits = 16;

std::string Failure(const char* step, const std::filesystem::path& path, int error) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

// Replacements hold a shared lock on the folder of their temporary file, and the clean-up of
// stale temporaries takes it exclusively without waiting: so clean-up never removes the
// temporary file of a replacement under way in another process. Replacements never wait for
// each other. The lock only guards the clean-up, so a folder that cannot be locked (some
// network file systems) is still written.
class FolderLock {
public:
    FolderLock(int folder, int operation) : folder_(folder) {
        int result;
        do {
            result = ::flock(folder, operation);
        } while (result != 0 && errno == EINTR);
        held_ = result == 0;
        if (!held_) error_ = errno;
    }
    ~FolderLock() {
        if (held_) ::flock(folder_, LOCK_UN);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    /// Whether another holder kept the lock from a non-waiting request.
    bool Busy() const { return !held_ && error_ == EWOULDBLOCK; }

private:
    int folder_;
    bool held_ = false;
    int error_ = 0;
};

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// A flushed and closed temporary file holding the bytes, or why there is none.
struct Temporary {
    std::string name;  // empty when writing failed; nothing is left behind then
    std::string error;
};

Temporary WriteTemporary(const FolderEntry& folderEntry, std::string_view bytes, FileSteps& steps) {
    const int folder = folderEntry.Folder();
    // A name already taken (by chance, or planted) is never opened: draw another.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = NewTemporaryName();
        fd = steps.CreateExclusive(folder, temporary);
        if (fd < 0 && errno != EEXIST) break;
    }
    const std::filesystem::path path = folderEntry.PathOf(temporary);
    if (fd < 0) {
        const int error = errno;
        return {{}, Failure("could not create", path, error)};
    }

    // Any failure removes the temporary file. The failed step's errno is taken first, before
    // anything else can change it.
    auto abandon = [&](const char* step, bool closeFirst) {
        Temporary failed{{}, Failure(step, path, errno)};
        if (closeFirst) steps.Close(fd);
        steps.Remove(folder, temporary);
        return failed;
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = steps.Write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("could not write", true);
        }
        if (n == 0) {
            errno = EIO;
            return abandon("could not write", true);
        }
        written += static_cast<std::size_t>(n);
    }
    if (steps.Sync(fd) != 0) return abandon("could not flush", true);
    // A failed close can report a deferred write error; the file is not trusted then.
    if (steps.Close(fd) != 0) return abandon("could not close", false);
    return {temporary, {}};
}

}  // namespace

std::string NewTemporaryName() {
    // One generator per thread, seeded afresh in a forked child so parent and child never
    // draw the same names; the exclusive create catches what chance leaves.
    thread_local std::mt19937_64 random;
    thread_local pid_t seededFor = 0;
    if (seededFor != ::getpid()) {
        std::random_device device;
        random.seed((static_cast<uint64_t>(device()) << 32) ^ device() ^
                    static_cast<uint64_t>(::getpid()));
        seededFor = ::getpid();
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    uint64_t bits = random();
    std::string name(kTemporaryPrefix);
    for (std::size_t i = 0; i < kTemporaryDigits; ++i, bits >>= 4) name += kDigits[bits & 0xF];
    name += kTemporarySuffix;
    return name;
}

bool IsTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryDigits + kTemporarySuffix.size() ||
        !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
        return false;
    }
    for (char c : name.substr(kTemporaryPrefix.size(), kTemporaryDigits)) {
        if (!IsHexDigit(c)) return false;
    }
    return true;
}

ReplaceResult ReplaceFileAtomically(const FolderEntry& target, std::string_view bytes,
                                    FileSteps& steps) {
    const int folder = target.Folder();
    const FolderLock lock(folder, LOCK_SH);
    const Temporary temporary = WriteTemporary(target, bytes, steps);
    if (temporary.name.empty()) return {false, temporary.error};
    if (steps.Rename(folder, temporary.name, target.Name()) != 0) {
        const std::string error = Failure("could not replace", target.Path(), errno);
        steps.Remove(folder, temporary.name);
        return {false, error};
    }
    // The new file is in place; only its survival of a power loss is in doubt now.
    if (steps.SyncFolder(folder) != 0) {
        const int error = errno;
        return {true, Failure("could not flush folder", target.Path().parent_path(), error)};
    }
    return {true, {}};
}

CreateResult CreateFileAtomically(const FolderEntry& folderEntry,
                                  const std::function<std::string(int)>& nameFor,
                                  std::string_view bytes, FileSteps& steps) {
    const int folder = folderEntry.Folder();
    const FolderLock lock(folder, LOCK_SH);
    const Temporary temporary = WriteTemporary(folderEntry, bytes, steps);
    if (temporary.name.empty()) return {{}, temporary.error};
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        const std::string name = nameFor(attempt);
        if (steps.RenameNoReplace(folder, temporary.name, name) == 0) {
            if (steps.SyncFolder(folder) != 0) {
                const int error = errno;
                return {name,
                        Failure("could not flush folder", folderEntry.Path().parent_path(), error)};
            }
            return {name, {}};
        }
        if (const int error = errno; error != EEXIST) {
            const std::string reason = Failure("could not create", folderEntry.PathOf(name), error);
            steps.Remove(folder, temporary.name);
            return {{}, reason};
        }
    }
    steps.Remove(folder, temporary.name);
    return {{}, "no free name for a file beside " + folderEntry.Path().string()};
}

ReplaceResult ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    FileSteps& steps) {
    try {
        const FolderEntry entry(target);
        return ReplaceFileAtomically(entry, bytes, steps);
    } catch (const std::system_error& e) {
        return {false, e.what()};
    }
}

std::vector<StaleTemporary> RemoveStaleTemporaries(const FolderEntry& target) {
    std::vector<StaleTemporary> found;
    const FolderLock lock(target.Folder(), LOCK_EX | LOCK_NB);
    if (lock.Busy()) return found;

    auto remove = [&](const std::string& name) {
        if (::unlinkat(target.Folder(), name.c_str(), 0) == 0) {
            found.push_back({name, {}});
            return;
        }
        // A name too long for the folder cannot be there.
        const int error = errno;
        if (error == ENOENT || error == ENAMETOOLONG) return;
        found.push_back({name, Failure("could not remove", target.PathOf(name), error)});
    };
    remove(target.Name() + std::string(kTemporarySuffix));

    // The listing reads a descriptor of its own, so the target's stays where it is.
    const int listFd = ::openat(target.Folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (listing == nullptr) {
        const int error = errno;
        if (listFd >= 0) ::close(listFd);
        const std::filesystem::path folder = target.Path().parent_path();
        found.push_back({folder.string(), Failure("could not list", folder, error)});
        return found;
    }
    std::vector<std::string> stale;
    while (const dirent* item = ::readdir(listing)) {
        if (IsTemporaryName(item->d_name)) stale.emplace_back(item->d_name);
    }
    ::closedir(listing);
    for (const std::string& name : stale) remove(name);
    return found;
}

}  // namespace Trelk::Systems::Storage
