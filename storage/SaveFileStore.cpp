#include "storage/SaveFileStore.h"

#include <system_error>

#include "storage/Files/AtomicFile.h"
#include "storage/Files/DataFolder.h"
#include "storage/Files/ReadFile.h"

namespace Trelk::Systems::Storage {

SaveFileStore::SaveFileStore(std::function<std::filesystem::path()> folder, FileSteps& steps)
    : folder_(std::move(folder)), steps_(&steps) {}

std::filesystem::path SaveFileStore::PathOf(std::string_view name) const {
    return ResolveInDataFolder(folder_(), name);
}

bool SaveFileStore::FileExists(std::string_view name) const {
    std::error_code error;
    return std::filesystem::is_regular_file(PathOf(name), error);
}

std::string SaveFileStore::ReadText(std::string_view name) const {
    return ReadWholeFile(PathOf(name));
}

ReplaceResult SaveFileStore::WriteText(std::string_view name, std::string_view text) const {
    return ReplaceFileAtomically(PathOf(name), text, *steps_);
}

bool SaveFileStore::RemoveStaleTemporary(std::string_view name) const {
    std::error_code error;
    return std::filesystem::remove(TemporaryFileFor(PathOf(name)), error);
}

std::string SaveFileStore::KeepAside(std::string_view name) const {
    const std::filesystem::path path = PathOf(name);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string suffix = ".unreadable";
        if (attempt > 0) {
            suffix.push_back('.');
            suffix.append(std::to_string(attempt));
        }
        std::filesystem::path aside = path;
        aside += suffix;
        std::error_code error;
        if (std::filesystem::exists(aside, error)) continue;
        std::filesystem::rename(path, aside, error);
        return error ? std::string() : aside.filename().string();
    }
    return {};
}

}  // namespace Trelk::Systems::Storage
