#pragma once

#include <string>

#include "engine/Asset.h"
#include "engine/Ref.h"

namespace engine {

class AudioMixer;

/// One group of an audio mixer: a volume, and a parent group whose volume multiplies it, so
/// turning a parent down turns down everything under it. Made by AudioMixer::CreateGroup; its
/// name is the object's name. Main thread only.
class AudioMixerGroup : public Asset {
public:
    /// The mixer that made this group (nullptr once that mixer is destroyed).
    AudioMixer* Mixer() const;
    /// The parent group, or nullptr for a top group.
    AudioMixerGroup* Parent() const { return parent_.Get(); }

    /// Linear volume in [0, 1]; 1 by default.
    float Volume() const { return volume_; }
    /// Clamps to [0, 1]; NaN counts as 0.
    void SetVolume(float volume);
    /// This group's volume times that of every group above it.
    float EffectiveVolume() const;

    /// The names from the top group down to this one, joined by '/' ("Master/Effects/Engine").
    std::string Path() const;

private:
    friend class AudioMixer;
    Ref<AudioMixer> mixer_;
    Ref<AudioMixerGroup> parent_;
    float volume_ = 1.0f;
};

}  // namespace engine
