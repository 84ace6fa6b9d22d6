#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Ref.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

/// A tree of mixer groups that audio sources send their output to. Groups are made through
/// CreateGroup, are assets of the mixer's World and keep their order of making. Main thread
/// only.
class AudioMixer : public Asset {
public:
    /// Makes a group named `name` under `parent` (nullptr: a top group, such as "Master") at the
    /// end of Groups(). Throws std::invalid_argument when `parent` belongs to another mixer.
    AudioMixerGroup& CreateGroup(std::string name, AudioMixerGroup* parent = nullptr);

    /// Every live group, in the order made.
    std::vector<AudioMixerGroup*> Groups() const;

    /// The groups whose path (see AudioMixerGroup::Path) equals `subPath` or ends with '/' and
    /// `subPath`, in the order made: "Engine" finds a group by its name, "Effects/Engine" or
    /// "Master/Effects/Engine" by more of its path. An empty text matches nothing.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

private:
    std::vector<Ref<AudioMixerGroup>> groups_;
};

}  // namespace engine
