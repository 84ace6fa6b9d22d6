#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "storage/Files/FileSteps.h"

namespace Trelk::Systems::Storage {

/// The temporary file a replacement of `target` writes first, in the same folder.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& target);

/// What a replacement achieved.
struct ReplaceResult {
    /// The new contents are in place. False means the old file is untouched.
    bool replaced = false;
    /// What failed, in words; empty when every step succeeded. With `replaced` true it is the
    /// final flush of the folder, so the new file may not survive a power loss.
    std::string error;
    bool Succeeded() const { return replaced && error.empty(); }
};

/// Replaces `target` with `bytes` so that a crash, a power loss or a full disk at any moment
/// leaves either the old file or the new one, never a torn one: the bytes go to a temporary
/// file in the same folder (short writes and interrupted calls continued), which is flushed to
/// the device, closed and renamed over the target; then the folder is flushed. Every result is
/// checked and a failed flush is never retried (the kernel may have dropped the data). On a
/// failure before the rename the temporary file is removed and the old file is untouched.
ReplaceResult ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    FileSteps& steps = PosixFileSteps::Instance());

}  // namespace Trelk::Systems::Storage
