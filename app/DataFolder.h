#pragma once

#include <filesystem>

namespace app {

/// The app's private data folder on a desktop: $XDG_DATA_HOME/trelk, else
/// $HOME/.local/share/trelk, else ./trelk-data; made when missing, and a failure to make it is
/// an error line in the log naming the folder. Call it once the log has its sink.
std::filesystem::path PrivateDataFolder();

}  // namespace app
