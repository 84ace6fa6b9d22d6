#pragma once

#include "engine/FieldVisitor.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/audio/AudioClip.h"

namespace Trelk::Systems::Audio {

/// One clip of a sound, with the ranges its volume and pitch are drawn from at every play.
struct ClipData {
    engine::Ref<engine::AudioClip> clip;
    /// Volume bounds: x the lower, y the upper. (1, 1), full volume, until set on the asset.
    engine::Vector2 volumeRange{1.0f, 1.0f};
    /// Pitch bounds: x the lower, y the upper. (1, 1), the clip's own pitch, until set.
    engine::Vector2 pitchRange{1.0f, 1.0f};

    /// A fresh uniform draw between volumeRange.x and .y, both included. The record has no
    /// World of its own, so the caller passes the World's random source.
    float Volume(engine::Random& random) const {
        return random.Range(volumeRange.x, volumeRange.y);
    }
    /// A fresh uniform draw between pitchRange.x and .y, both included (see Volume).
    float Pitch(engine::Random& random) const { return random.Range(pitchRange.x, pitchRange.y); }

    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("clip", clip);
        visitor.Field("volumeRange", volumeRange);
        visitor.Field("pitchRange", pitchRange);
    }
};

}  // namespace Trelk::Systems::Audio
