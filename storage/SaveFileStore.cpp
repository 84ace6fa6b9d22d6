#include "storage/SaveFileStore.h"

#include <cerrno>
#include <system_error>

#include "storage/Files/ReadFile.h"
#include "storage/Files/SetAside.h"

namespace Trelk::Systems::Storage {

SaveFileStore::SaveFileStore(std::function<std::filesystem::path()> folder, FileSteps& steps)
    : folder_(std::move(folder)), steps_(&steps) {}

bool SaveFileStore::FileExists(std::string_view name) const {
    try {
        return KindOf(name) == EntryKind::File;
    } catch (const std::system_error&) {
        return false;
    }
}

EntryKind SaveFileStore::KindOf(std::string_view name) const {
    try {
        return FolderEntry(folder_(), name).Kind();
    } catch (const std::system_error& e) {
        if (e.code() == std::errc::no_such_file_or_directory) return EntryKind::Missing;
        throw;
    }
}

std::string SaveFileStore::ReadText(std::string_view name) const {
    return ReadWholeFile(FolderEntry(folder_(), name));
}

ReplaceResult SaveFileStore::WriteText(std::string_view name, std::string_view text) const {
    return ReplaceFileAtomically(FolderEntry(folder_(), name), text, *steps_);
}

std::vector<StaleTemporary> SaveFileStore::RemoveStaleTemporaries(std::string_view name) const {
    try {
        return Storage::RemoveStaleTemporaries(FolderEntry(folder_(), name));
    } catch (const std::system_error& e) {
        // No folder to hold the save yet: nothing was left in it either.
        if (e.code() == std::errc::no_such_file_or_directory) return {};
        throw;
    }
}

std::string SaveFileStore::MoveAside(std::string_view name) const {
    return Storage::MoveAside(FolderEntry(folder_(), name), ".unreadable", *steps_);
}

std::string SaveFileStore::KeepCopy(std::string_view name, std::string_view text) const {
    return CopyAside(FolderEntry(folder_(), name), ".damaged", text, *steps_);
}

}  // namespace Trelk::Systems::Storage
