/*
 * Gives access by name to the files of a folder that a callback supplies, asked again for each
 * name. A name becomes a FolderEntry either through Open, which reports a missing folder as no
 * entry, or directly in ReadText and WriteText, which let that error through. The functions that
 * take an entry work on one already opened.
 */
#include "storage/SaveFileStore.h"

#include <cerrno>
#include <system_error>

#include "storage/Files/ReadFile.h"
#include "storage/Files/SetAside.h"

namespace Trelk::Systems::Storage {

// Only the address of `steps` is kept, so it must outlive the store.
SaveFileStore::SaveFileStore(std::function<std::filesystem::path()> folder, FileSteps& steps)
    : folder_(std::move(folder)), steps_(&steps) {}

// Hides every std::system_error, whereas KindOf reports just a missing one as Missing and throws
// the others.
bool SaveFileStore::FileExists(std::string_view name) const {
    try {
        return KindOf(name) == EntryKind::File;
    } catch (const std::system_error&) {
        return false;
    }
}

EntryKind SaveFileStore::KindOf(std::string_view name) const {
    const std::optional<FolderEntry> entry = Open(name);
    return entry ? entry->Kind() : EntryKind::Missing;
}

std::string SaveFileStore::ReadText(std::string_view name) const {
    return ReadText(FolderEntry(folder_(), name));
}

ReplaceResult SaveFileStore::WriteText(std::string_view name, std::string_view text) const {
    return ReplaceFileAtomically(FolderEntry(folder_(), name), text, *steps_);
}

std::optional<FolderEntry> SaveFileStore::Open(std::string_view name) const {
    try {
        // The callback runs inside the try too, so a no_such_file_or_directory error from it also
        // gives nullopt.
        return std::optional<FolderEntry>(std::in_place, folder_(), name);
    } catch (const std::system_error& e) {
        if (e.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        throw;
    }
}

std::string SaveFileStore::ReadText(const FolderEntry& entry) const { return ReadWholeFile(entry); }

std::vector<StaleTemporary> SaveFileStore::RemoveStaleTemporaries(const FolderEntry& entry) const {
    // The Storage:: prefix is needed: the bare name would find this member and call itself without
    // end.
    return Storage::RemoveStaleTemporaries(entry);
}

std::string SaveFileStore::MoveAside(const FolderEntry& entry) const {
    return Storage::MoveAside(entry, ".unreadable", *steps_);
}

std::string SaveFileStore::KeepCopy(const FolderEntry& entry, std::string_view text) const {
    return CopyAside(entry, ".damaged", text, *steps_);
}

}  // namespace Trelk::Systems::Storage
