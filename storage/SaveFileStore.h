#pragma once

#include <filesystem>
#include <functional>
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
    /// Removes the temporary files crashes left beside the file and reports each.
    std::vector<StaleTemporary> RemoveStaleTemporaries(std::string_view name) const;
    /// Renames whatever has the name aside (name + ".unreadable", then ".unreadable.1", ... so
    /// no earlier one is overwritten). Returns the new name; throws std::exception on failure.
    std::string MoveAside(std::string_view name) const;
    /// Keeps a copy of `text`, the file's contents as read, beside it (name + ".damaged", then
    /// ".damaged.1", ...). Returns the copy's name; throws std::exception on failure.
    std::string KeepCopy(std::string_view name, std::string_view text) const;

    void SetFileSteps(FileSteps& steps) { steps_ = &steps; }

private:
    std::function<std::filesystem::path()> folder_;
    FileSteps* steps_;
};

}  // namespace Trelk::Systems::Storage
