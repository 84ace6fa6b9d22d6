#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

/// Plays an audio clip: a volume, a pitch, a loop flag and the mixer group it sends its output
/// to. The playback state (playing, time) belongs to the World's AudioPlayback, which advances
/// it with the clock (see AudioPlayback for when in the frame). Main thread only.
class AudioSource : public Component {
public:
    /// The clip played; nullptr when none or destroyed.
    AudioClip* Clip() const { return clip_.Get(); }
    /// Changing the clip of a playing source stops it (its time belongs to the old clip).
    void SetClip(AudioClip* clip);

    /// Linear volume in [0, 1]; 1 by default.
    float Volume() const { return volume_; }
    /// Clamps to [0, 1]; NaN counts as 0.
    void SetVolume(float volume);

    /// Speed factor, 1 by default: 2 plays the clip an octave higher, in half its length.
    float Pitch() const { return pitch_; }
    /// Values below 0, NaN and infinity count as 0, which holds the clip at its current time.
    void SetPitch(float pitch);

    /// At the clip's end, go on from its start instead of stopping.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// The mixer group the output goes to; nullptr (the default) sends it straight out.
    AudioMixerGroup* OutputAudioMixerGroup() const { return output_.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }

    /// Starts the clip from its beginning; a playing source restarts. Without a clip that has
    /// samples nothing plays (a playing source stops). A source that is not active and enabled
    /// logs a warning and does nothing.
    void Play();
    /// Stops playing and rewinds; a stopped source ignores it.
    void Stop();
    /// True from Play until Stop, until the clip's end (at its pitch) when not looping, or until
    /// the source is disabled or destroyed.
    bool IsPlaying() const { return playing_; }
    /// Seconds into the clip (clip time: it runs at the pitch), as of the latest advance; 0
    /// when stopped.
    double Time() const { return time_; }
    /// The volume that reaches the output: Volume times the output group's effective volume.
    float OutputGain() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    /// A source that stops being active and enabled falls silent.
    void OnDisable() override { Stop(); }

private:
    friend class AudioPlayback;

    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> output_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    // Run-time state, written by AudioPlayback.
    bool playing_ = false;
    double time_ = 0.0;
    double lastAdvance_ = 0.0;  // unscaled clock time of the latest advance (or of Play)
    uint64_t playId_ = 0;
};

}  // namespace engine
