#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixer* AudioMixerGroup::Mixer() const { return mixer_.Get(); }

void AudioMixerGroup::SetVolume(float volume) {
    // Written so that NaN, which fails every comparison, ends up as 0.
    volume_ = volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f;
}

float AudioMixerGroup::EffectiveVolume() const {
    // A parent is fixed when a group is made and must already exist, so the chain has no cycle.
    float volume = 1.0f;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->Parent()) {
        volume *= group->volume_;
    }
    return volume;
}

std::string AudioMixerGroup::Path() const {
    std::string path = Name();
    for (const AudioMixerGroup* group = Parent(); group != nullptr; group = group->Parent()) {
        path = group->Name() + "/" + path;
    }
    return path;
}

}  // namespace engine
