/*
 * Holds a source's settings and the checks made before it plays. Play hands a playable source to
 * AudioPlayback, which sets and advances the run-time state; Stop only resets that state here, and
 * the playback list drops its entry on its next advance.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/World.h"
#include "engine/audio/AudioPlayback.h"

namespace engine {

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == clip_.Get()) return;
    Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    // Written so that NaN, which fails every comparison, ends up as 0.
    volume_ = volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f;
}

void AudioSource::SetPitch(float pitch) {
    // NaN fails the comparison, but positive infinity passes it and needs the second test.
    pitch_ = pitch > 0.0f && std::isfinite(pitch) ? pitch : 0.0f;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        GetWorld().GetLog().Warning("Cannot play the audio source of '" + GetSceneObject().Name() +
                                    "': it is not active and enabled");
        return;
    }
    const AudioClip* clip = clip_.Get();
    if (clip == nullptr || clip->FrameCount() == 0) {
        Stop();
        return;
    }
    GetWorld().GetModule<AudioPlayback>().Start(*this);
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0.0;
    // Ids given out start at 1, so 0 matches no playback entry.
    playId_ = 0;
}

float AudioSource::OutputGain() const {
    const AudioMixerGroup* group = output_.Get();
    // Volume 0.5 into a group at 0.5 under a parent at 0.5 gives 0.125.
    return group != nullptr ? volume_ * group->EffectiveVolume() : volume_;
}

void AudioSource::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("clip", clip_);
    visitor.Field("outputAudioMixerGroup", output_);
    visitor.Field("volume", volume_);
    visitor.Field("pitch", pitch_);
    visitor.Field("loop", loop_);
}

}  // namespace engine
