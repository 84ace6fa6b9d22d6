#pragma once

#include "engine/audio/AudioSource.h"

namespace Kolvex::Systems::Audio {

/// Fluent settings of an audio source: each applies one setting and returns the same source,
/// so calls chain. Offered to other code; the audio system itself does not use them.
class AudioSourceExtensions {
public:
    /// Looping on or off.
    static engine::AudioSource& SetLoop(engine::AudioSource& source, bool loop) {
        source.SetLoop(loop);
        return source;
    }
    /// Volume in [0, 1] (clamped by the source).
    static engine::AudioSource& SetVolume(engine::AudioSource& source, float volume) {
        source.SetVolume(volume);
        return source;
    }
    /// Speed factor, 1 for the clip's own (negative counts as 0).
    static engine::AudioSource& SetPitch(engine::AudioSource& source, float pitch) {
        source.SetPitch(pitch);
        return source;
    }
    /// Starts playing (a playing source restarts).
    static engine::AudioSource& Play(engine::AudioSource& source) {
        source.Play();
        return source;
    }
};

}  // namespace Kolvex::Systems::Audio
