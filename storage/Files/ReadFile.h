#pragma once

#include <string>

#include "storage/Files/FolderEntry.h"

namespace Trelk::Systems::Storage {

/// The whole file as bytes. The entry is opened without following a link and must be a
/// regular file (a FIFO in its place is not waited on). Throws std::system_error naming the
/// file when it cannot be opened or read, or is anything but a regular file.
std::string ReadWholeFile(const FolderEntry& entry);

}  // namespace Trelk::Systems::Storage
