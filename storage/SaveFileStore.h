#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Files/AtomicFile.h"
#include "storage/Files/FileSteps.h"
#include "storage/Files/FolderEntry.h"

namespace Trelk::Systems::Storage {

/// File operations on names inside the app's private data folder, for the save file. Names
/// are checked by ResolveInDataFolder (std::invalid_argument for a name that would leave the
/// folder), and no link inside the folder is followed (see FolderEntry). Writing replaces the
/// file atomically, so a save interrupted at any moment leaves the previous save whole, and
/// two processes saving at once leave one whole save.
class SaveFileStore {
public:
    /// `folder` answers the data folder at each call; `steps` are the file calls to use.
    explicit SaveFileStore(std::function<std::filesystem::path()> folder,
                           FileSteps& steps = PosixFileSteps::Instance());

    /// Whether a regular file has the name (a link to one does not count).
    bool FileExists(std::string_view name) const;
    /// What stands under the name; Missing also when a folder on its way is missing. Throws
    /// std::system_error when that cannot be told (a link on the way, no access).
    EntryKind KindOf(std::string_view name) const;
    /// The whole file as text; throws std::system_error when it cannot be read.
    std::string ReadText(std::string_view name) const;
    /// Replaces the file with the text (UTF-8, no byte-order mark); see ReplaceResult for what
    /// a failure leaves behind.
    ReplaceResult WriteText(std::string_view name, std::string_view text) const;

    /// The name's entry with its folder open, for several operations in a row on one folder
    /// opened once; empty when a folder on its way is missing. Throws as FolderEntry does
    /// otherwise (std::invalid_argument for a refused name, std::system_error).
    std::optional<FolderEntry> Open(std::string_view name) const;
    /// The whole file as text; throws std::system_error when it cannot be read.
    std::string ReadText(const FolderEntry& entry) const;
    /// Removes the temporary files crashes left beside the entry and reports each.
    std::vector<StaleTemporary> RemoveStaleTemporaries(const FolderEntry& entry) const;
    /// Renames whatever stands under the entry aside (its name + ".unreadable", then
    /// ".unreadable.1", ... so no earlier one is overwritten). Returns the new name; throws
    /// std::exception on failure.
    std::string MoveAside(const FolderEntry& entry) const;
    /// Keeps a copy of `text`, the file's contents as read, beside it (its name + ".damaged",
    /// then ".damaged.1", ...). Returns the copy's name; throws std::exception on failure.
    std::string KeepCopy(const FolderEntry& entry, std::string_view text) const;

    void SetFileSteps(FileSteps& steps) { steps_ = &steps; }

private:
    std::function<std::filesystem::path()> folder_;
    FileSteps* steps_;
};

}  // namespace Trelk::Systems::Storage
