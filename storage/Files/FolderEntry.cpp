/*
 * Pins the folder that holds a named entry as an open descriptor, then inspects or removes the
 * entry relative to it. The constructors do all the path walking, and Kind and Remove afterwards
 * use only the descriptor and the last name part, so a folder renamed meanwhile does not redirect
 * them. The stored full path serves only error messages and PathOf. Failures leave as
 * std::system_error, except that a missing entry is an ordinary result.
 */
#include "storage/Files/FolderEntry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <system_error>

#include "storage/Files/DataFolder.h"

namespace Trelk::Systems::Storage {

namespace {

[[noreturn]] void Throw(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Follows links in `path`, unlike the walk over subfolders below; O_DIRECTORY makes anything but a
// folder fail.
int OpenFolder(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Throw(errno, "could not open the folder " + path.string());
    return fd;
}

}  // namespace

const char* Describe(EntryKind kind) {
    switch (kind) {
        case EntryKind::Missing:
            return "nothing";
        case EntryKind::File:
            return "a file";
        case EntryKind::Directory:
            return "a directory";
        case EntryKind::Link:
            return "a symbolic link";
        case EntryKind::Fifo:
            return "a FIFO";
        case EntryKind::Socket:
            return "a socket";
        case EntryKind::Device:
            return "a device";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // about a kind left out above.
    return "something unknown";
}

// The name is checked while path_ is initialised, so a rejected one throws before any descriptor
// is open.
FolderEntry::FolderEntry(const std::filesystem::path& dataFolder, std::string_view name)
    : path_(ResolveInDataFolder(dataFolder, name)) {
    const std::filesystem::path relative(name);
    folder_ = OpenFolder(dataFolder);
    std::filesystem::path reached = dataFolder;
    const std::filesystem::path last = relative.filename();
    // For "a/b/c.json" this opens a, then b inside it, and leaves "c.json" for name_; for "c.json"
    // alone folder_ stays the data folder.
    for (auto part = relative.begin(); part != relative.end(); ++part) {
        if (std::next(part) == relative.end()) break;  // the last part is the entry itself
        if (*part == "." || part->empty()) continue;
        reached /= *part;
        // O_NOFOLLOW refuses a link here; the new descriptor is the folder itself, so
        // renaming or replacing it by name later changes nothing for this entry.
        const int next =
            ::openat(folder_, part->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            // Saved first, because the fstatat and close below may overwrite errno.
            int error = errno;
            // With O_DIRECTORY a link reports ENOTDIR; name it for what it is.
            struct stat info {};
            const bool link = ::fstatat(folder_, part->c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                              S_ISLNK(info.st_mode);
            ::close(folder_);
            // A constructor that throws does not run its own destructor, hence the close by hand.
            folder_ = -1;
            if (link) {
                error = ELOOP;
                Throw(error, "could not open the folder " + reached.string() +
                                 ", a symbolic link: links in the data folder are not followed");
            }
            Throw(error, "could not open the folder " + reached.string());
        }
        ::close(folder_);
        folder_ = next;
    }
    name_ = last.string();
}

FolderEntry::FolderEntry(const std::filesystem::path& path)
    : name_(path.filename().string()), path_(path) {
    const std::filesystem::path parent = path.parent_path();
    // A bare "c.json" has an empty parent, which open would refuse, so the current directory
    // stands in.
    folder_ = OpenFolder(parent.empty() ? std::filesystem::path(".") : parent);
}

FolderEntry::~FolderEntry() {
    if (folder_ >= 0) ::close(folder_);
}

std::filesystem::path FolderEntry::PathOf(std::string_view sibling) const {
    return path_.parent_path() / sibling;
}

EntryKind FolderEntry::Kind() const {
    struct stat info {};
    // Without AT_SYMLINK_NOFOLLOW a dangling link would count as Missing.
    if (::fstatat(folder_, name_.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return EntryKind::Missing;
        Throw(errno, "could not look at " + path_.string());
    }
    if (S_ISREG(info.st_mode)) return EntryKind::File;
    if (S_ISDIR(info.st_mode)) return EntryKind::Directory;
    if (S_ISLNK(info.st_mode)) return EntryKind::Link;
    if (S_ISFIFO(info.st_mode)) return EntryKind::Fifo;
    if (S_ISSOCK(info.st_mode)) return EntryKind::Socket;
    return EntryKind::Device;
}

bool FolderEntry::Remove() const {
    // With flags 0 unlinkat refuses a directory, which ends in the throw below.
    if (::unlinkat(folder_, name_.c_str(), 0) == 0) return true;
    if (errno == ENOENT) return false;
    Throw(errno, "could not remove " + path_.string());
}

}  // namespace Trelk::Systems::Storage
