/*
 * Picks the first base folder that the environment offers, creates the app's folder there and
 * returns its path.
 */
#include "app/DataFolder.h"

#include <cstdlib>

#include "storage/Files/DataFolder.h"

namespace app {

std::filesystem::path PrivateDataFolder() {
    std::filesystem::path folder;
    // Only an absolute path counts: an unset, empty or relative value falls through to the next
    // choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        folder = std::filesystem::path(xdg) / "trelk";
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        folder = std::filesystem::path(home) / ".local" / "share" / "trelk";
    } else {
        folder = std::filesystem::current_path() / "trelk-data";
    }
    Trelk::Systems::Storage::CreateDataFolder(folder);
    return folder;
}

}  // namespace app
