#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

/// One playing source as the mixer sees it: plain data, copied into snapshots on the main
/// thread and read (with its position advanced) on the audio thread.
struct AudioVoice {
    /// The clip's samples; a voice without data is silent.
    std::shared_ptr<const AudioClipData> clip;
    /// Read position in clip frames, fractional; 0 is the clip's first frame.
    double position = 0.0;
    /// Speed factor: 1 plays at the clip's own rate, 2 an octave higher in half the time.
    /// Negative, NaN and infinite values count as 0.
    float pitch = 1.0f;
    /// Linear factor on every sample: the source's volume times its output groups' volumes.
    float gain = 1.0f;
    /// At the end of the clip, go on from its start.
    bool loop = false;
    /// Set by the mixer once a non-looping voice has passed its clip's end; silent from then.
    bool finished = false;
    /// Names one play of one source: a restart gets a new id, so the audio thread can tell a
    /// voice it is already playing from a new one.
    uint64_t playId = 0;
};

}  // namespace engine
