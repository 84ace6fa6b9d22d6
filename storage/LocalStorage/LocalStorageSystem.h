#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "storage/Files/FolderEntry.h"

namespace Trelk::Systems::LocalStorage {

/// Small file operations on names inside the app's private data folder, for scene controls.
/// Nothing is caught: a missing file, a denied access or a full disk throws to the caller.
/// A name that would leave the folder (empty, absolute, "..") throws std::invalid_argument,
/// and no link inside the folder is followed (see Storage::FolderEntry): a subfolder that is a
/// link throws, a file name that is one reads as no file, and writing or deleting it acts on
/// the link itself.
class LocalStorageSystem : public engine::Asset {
public:
    /// The app's private data folder.
    std::string Path() const;
    bool FileExists(std::string_view name) const;
    /// The whole file as text.
    std::string ReadText(std::string_view name) const;
    /// Creates or replaces the file with the text, as UTF-8 without a byte-order mark. The
    /// replacement is atomic: an interrupted write leaves the old file whole.
    void WriteText(std::string_view name, std::string_view text) const;
    /// Writes the text in the binary form that LoadObject reads: the 8 bytes "TRLKOBJ1", the
    /// text's length as 8 little-endian bytes, then its bytes.
    void SaveObject(std::string_view name, std::string_view text) const;
    /// Reads a text written by SaveObject; a file of another kind throws std::runtime_error.
    std::string LoadObject(std::string_view name) const;
    /// Deletes the file (a link itself); a missing file is no error, a directory is one.
    void DeleteFile(std::string_view name) const;

private:
    Storage::FolderEntry Entry(std::string_view name) const;
};

}  // namespace Trelk::Systems::LocalStorage
