#pragma once

#include <string>
#include <string_view>

#include "storage/Files/FileSteps.h"
#include "storage/Files/FolderEntry.h"

namespace Trelk::Systems::Storage {

/// The name a file kept aside takes at the given attempt: `name` + `suffix`, then
/// `name` + `suffix` + ".1", ".2", ...; `name` is cut at its end when the whole would be
/// longer than a folder holds (255 bytes), so the longest names can be kept aside too.
std::string AsideName(std::string_view name, std::string_view suffix, int attempt);

/// Renames whatever stands under `entry` (a file, a folder, a link itself) to the first free
/// AsideName, never replacing an earlier one even when another process takes a name meanwhile.
/// Returns the new name; throws std::runtime_error naming what failed.
std::string MoveAside(const FolderEntry& entry, std::string_view suffix,
                      FileSteps& steps = PosixFileSteps::Instance());

/// Writes `bytes` as a new file of `entry`'s folder under the first free AsideName, leaving
/// `entry` as it is. Returns the new name; throws std::runtime_error naming what failed.
std::string CopyAside(const FolderEntry& entry, std::string_view suffix, std::string_view bytes,
                      FileSteps& steps = PosixFileSteps::Instance());

}  // namespace Trelk::Systems::Storage
