#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Trelk::Systems::Storage {

/// What stands under a name, the name itself looked at (a link is a link, wherever it leads).
enum class EntryKind { Missing, File, Directory, Link, Fifo, Socket, Device };

/// The kind in words for a log line: "a directory", "a FIFO", "a symbolic link", ...
const char* Describe(EntryKind kind);

/// One name inside the app's private data folder, with the folder that holds it open.
///
/// The data folder itself is opened by its path (the game chose it); every subfolder of the
/// name is then opened relative to the one before without following a link, and operations on
/// the last part act on that entry itself. So no link inside the data folder, planted before
/// or swapped in during a call, lets an operation reach outside it: such a link is refused, or
/// (as the last part) read as a link. Not copyable; closes the folder when destroyed.
class FolderEntry {
public:
    /// Checks `name` by ResolveInDataFolder's rules (std::invalid_argument) and opens its
    /// folder. Throws std::system_error naming the folder when one cannot be opened: ENOENT
    /// when missing, ELOOP or ENOTDIR when a link or a file stands in its place.
    FolderEntry(const std::filesystem::path& dataFolder, std::string_view name);
    /// `path`'s own folder opened by its path, its last part not followed; for callers that
    /// hold a full path the game chose.
    explicit FolderEntry(const std::filesystem::path& path);
    FolderEntry(const FolderEntry&) = delete;
    FolderEntry& operator=(const FolderEntry&) = delete;
    ~FolderEntry();

    /// The open folder's descriptor, for the *at calls; valid while this object lives.
    int Folder() const { return folder_; }
    /// The last part of the name: one entry of Folder().
    const std::string& Name() const { return name_; }
    /// The full path, for messages only.
    const std::filesystem::path& Path() const { return path_; }
    /// The full path of another entry of the same folder, for messages only.
    std::filesystem::path PathOf(std::string_view sibling) const;

    /// What is there now. Throws std::system_error when it cannot be told (other than a
    /// missing entry).
    EntryKind Kind() const;
    /// Removes the entry (a link itself); true when there was one to remove. Throws
    /// std::system_error naming it when it cannot be removed (a directory, no access).
    bool Remove() const;

private:
    int folder_ = -1;
    std::string name_;
    std::filesystem::path path_;
};

}  // namespace Trelk::Systems::Storage
