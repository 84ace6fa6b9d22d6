#include "storage/Files/SetAside.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "storage/Files/AtomicFile.h"

namespace Trelk::Systems::Storage {

namespace {

// The longest name of one entry of a folder on the file systems the game runs on.
constexpr std::size_t kLongestName = 255;

}  // namespace

std::string AsideName(std::string_view name, std::string_view suffix, int attempt) {
    std::string ending(suffix);
    if (attempt > 0) ending.append(".").append(std::to_string(attempt));
    std::string aside(name.substr(0, kLongestName - std::min(ending.size(), kLongestName)));
    aside += ending;
    return aside;
}

std::string MoveAside(const FolderEntry& entry, std::string_view suffix, FileSteps& steps) {
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        const std::string aside = AsideName(entry.Name(), suffix, attempt);
        // Not flushed here: the next save's flush of the folder carries the move with it.
        if (steps.RenameNoReplace(entry.Folder(), entry.Name(), aside) == 0) return aside;
        if (const int error = errno; error != EEXIST) {
            throw std::runtime_error("could not move " + entry.Path().string() + " aside as " +
                                     aside + ": " + std::strerror(error));
        }
    }
    throw std::runtime_error("no free name to move " + entry.Path().string() + " aside");
}

std::string CopyAside(const FolderEntry& entry, std::string_view suffix, std::string_view bytes,
                      FileSteps& steps) {
    const CreateResult result = CreateFileAtomically(
        entry, [&](int attempt) { return AsideName(entry.Name(), suffix, attempt); }, bytes, steps);
    if (result.name.empty()) throw std::runtime_error(result.error);
    // A copy whose folder flush failed is in place all the same; the next save's flush of the
    // folder carries it.
    return result.name;
}

}  // namespace Trelk::Systems::Storage
