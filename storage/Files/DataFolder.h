#pragma once

#include <filesystem>
#include <string_view>

namespace Trelk::Systems::Storage {

/// Joins a file name with the app's private data folder. A name that is empty, absolute, or
/// climbs out of the folder ("..") throws std::invalid_argument naming it, before any file is
/// touched: names come from assets and scene controls, and must never reach outside the folder.
std::filesystem::path ResolveInDataFolder(const std::filesystem::path& folder,
                                          std::string_view name);

/// Makes the data folder and any missing folder above it. A failure is logged as an error line
/// naming the folder and the reason; the game goes on (each save then reports its own failure).
/// Returns whether the folder is there.
bool CreateDataFolder(const std::filesystem::path& folder);

}  // namespace Trelk::Systems::Storage
