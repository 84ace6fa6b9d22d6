#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ReactiveVariables/Variable.h"
#include "engine/Ref.h"

namespace Trelk::Systems::Storage {

/// The record of the variables whose values make up the save file, in the order they are
/// written and applied. Entries are expected to be set and to have unique asset names (the
/// name is the entry's key in the file).
class StoredGameData {
public:
    std::vector<engine::Ref<Core::ReactiveVariables::Variable>> _dataVariables;

    /// The save file's text: one JSON object of strings, in list order; an ordinary variable's
    /// string holds its JSON form, an upgrade track's its level in decimal. Logs one
    /// "Added data [...]" line per variable. Throws std::runtime_error, before anything could
    /// be written, when two entries share a name.
    std::string Serialize() const;

    /// What a text held, as far as Apply could tell.
    enum class ApplyResult {
        /// Every entry of a listed variable was read.
        Applied,
        /// Applied, but some entry was damaged or rejected (a wrong type, a number out of
        /// range, text that does not read, no value, bytes that are not UTF-8), so the text
        /// holds something the variables do not.
        PartlyApplied,
        EmptyObject,
        Unreadable
    };

    /// Copies the values of the save file's text into the listed variables and notifies each
    /// one that had an entry; each damaged or rejected entry is an error line, and the rest of
    /// it and the other entries are still applied (PartlyApplied). A text that is not a JSON
    /// object (Unreadable) or is an empty one (EmptyObject) changes nothing and logs "No data
    /// found. Data system continues". A broken \u escape in the text throws JsonFormatError.
    ApplyResult Apply(std::string_view text);

    /// Resets every listed variable to its default, in list order. The file is not written.
    void ResetAll();
};

}  // namespace Trelk::Systems::Storage
