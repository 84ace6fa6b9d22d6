#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/Files/FileSteps.h"
#include "storage/Files/FolderEntry.h"

namespace Trelk::Systems::Storage {

/// A fresh name for a temporary file: ".trelk-", 16 random hexadecimal digits, ".tmp". Short,
/// so a target of the longest name a folder holds can still be written, and unlike any name
/// another process or thread is using, so concurrent writers never share one.
std::string NewTemporaryName();
/// Whether `name` has the form NewTemporaryName gives.
bool IsTemporaryName(std::string_view name);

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
/// file of a new name (NewTemporaryName) in the same folder, created exclusively without
/// following a link (short writes and interrupted calls continued), which is flushed to the
/// device, closed and renamed over the target; then the folder is flushed. A link named as the
/// target is replaced, never followed. Concurrent replacements of one target, also from other
/// processes, each write their own temporary file, so the last rename wins and the file is
/// always one whole write. Every result is checked and a failed flush is never retried (the
/// kernel may have dropped the data). On a failure before the rename the temporary file is
/// removed and the old file is untouched.
ReplaceResult ReplaceFileAtomically(const FolderEntry& target, std::string_view bytes,
                                    FileSteps& steps = PosixFileSteps::Instance());
/// As above for a full path whose folder is opened as it is; a folder that cannot be opened
/// is a failed result.
ReplaceResult ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    FileSteps& steps = PosixFileSteps::Instance());

/// What a creation achieved.
struct CreateResult {
    /// The name the new file took; empty when nothing was written.
    std::string name;
    /// What failed, in words; empty when every step succeeded. With a name it is the final
    /// flush of the folder, so the new file may not survive a power loss.
    std::string error;
};

/// How many names CreateFileAtomically tries.
inline constexpr int kCreateAttempts = 1000;

/// Writes `bytes` as a new file of `folder`'s folder, as durably as ReplaceFileAtomically,
/// under the first of the names `nameFor(0)`, `nameFor(1)`, ... (up to kCreateAttempts) that
/// nothing has, never replacing an entry even when another process takes a name meanwhile.
CreateResult CreateFileAtomically(const FolderEntry& folder,
                                  const std::function<std::string(int)>& nameFor,
                                  std::string_view bytes,
                                  FileSteps& steps = PosixFileSteps::Instance());

/// A temporary file an interrupted replacement left behind, and what became of it.
struct StaleTemporary {
    /// Its name in the folder.
    std::string name;
    /// Why it could not be removed; empty when it was.
    std::string error;
};

/// Removes the temporary files that interrupted replacements left in `target`'s folder (those
/// of NewTemporaryName's form, and `target`'s name + ".tmp", the form earlier versions wrote),
/// and reports each. Skips the folder, reporting nothing, while a replacement in it is under
/// way in any process: that one's temporary file is not stale.
std::vector<StaleTemporary> RemoveStaleTemporaries(const FolderEntry& target);

}  // namespace Trelk::Systems::Storage
