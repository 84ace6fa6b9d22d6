#pragma once

#include <filesystem>

namespace app {

/// The app's private data folder on a desktop: $XDG_DATA_HOME/trelk, else
/// $HOME/.local/share/trelk, else ./trelk-data; made when missing.
std::filesystem::path PrivateDataFolder();

}  // namespace app
