#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/FieldVisitor.h"
#include "game/Audio/ClipData.h"

namespace Trelk::Systems::Audio {

/// A named sound of a sound set: its clips, played in turn.
struct Sounds {
    /// The key by which the sound is found (exact, case-sensitive).
    std::string langKey = "default";
    std::vector<ClipData> clips;
    /// Turn counter; not serialized, starts at 0.
    int32_t lastPlayed = 0;

    /// The clip whose turn it is (clips[lastPlayed mod count], the first one first); the turn
    /// then moves on by one. nullptr, with the turn unchanged, when the sound has no clips.
    ClipData* GetNextClip() {
        if (clips.empty()) return nullptr;
        // Unsigned arithmetic: a counter that has run past the largest int wraps instead of
        // overflowing, and the index can never be negative.
        const auto turn = static_cast<uint32_t>(lastPlayed);
        ClipData& clip = clips[turn % clips.size()];
        lastPlayed = static_cast<int32_t>(turn < static_cast<uint32_t>(INT32_MAX) ? turn + 1u : 0u);
        return &clip;
    }

    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("langKey", langKey);
        visitor.Field("clips", clips);
    }
};

}  // namespace Trelk::Systems::Audio
