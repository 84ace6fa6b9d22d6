#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "storage/Files/AtomicFile.h"
#include "storage/Files/FileSteps.h"

namespace Trelk::Systems::Storage {

/// File operations on names inside the app's private data folder, for the save file. Names
/// are checked by ResolveInDataFolder (std::invalid_argument for a name that would leave the
/// folder). Writing replaces the file atomically, so a save interrupted at any moment leaves
/// the previous save whole.
class SaveFileStore {
public:
    /// `folder` answers the data folder at each call; `steps` are the file calls to use.
    explicit SaveFileStore(std::function<std::filesystem::path()> folder,
                           FileSteps& steps = PosixFileSteps::Instance());

    /// Whether the file exists.
    bool FileExists(std::string_view name) const;
    /// The whole file as text; throws std::runtime_error when it cannot be read.
    std::string ReadText(std::string_view name) const;
    /// Replaces the file with the text (UTF-8, no byte-order mark); see ReplaceResult for what
    /// a failure leaves behind.
    ReplaceResult WriteText(std::string_view name, std::string_view text) const;
    /// Removes a temporary file a crash may have left behind; true when one was removed.
    bool RemoveStaleTemporary(std::string_view name) const;
    /// Renames an unreadable file aside (name + ".unreadable", then ".unreadable.1", ... so no
    /// earlier copy is overwritten). Returns the new name, or the empty text when that failed.
    std::string KeepAside(std::string_view name) const;

    /// The full path a name stands for.
    std::filesystem::path PathOf(std::string_view name) const;
    void SetFileSteps(FileSteps& steps) { steps_ = &steps; }

private:
    std::function<std::filesystem::path()> folder_;
    FileSteps* steps_;
};

}  // namespace Trelk::Systems::Storage
