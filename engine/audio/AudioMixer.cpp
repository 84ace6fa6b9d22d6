/*
 * Creates a mixer's groups as assets of its World, keeps them by Ref, and finds them by the tail
 * of their path, passing over any whose Ref yields null.
 */
#include "engine/audio/AudioMixer.h"

#include <stdexcept>

#include "engine/World.h"

namespace engine {

AudioMixerGroup& AudioMixer::CreateGroup(std::string name, AudioMixerGroup* parent) {
    // Checked before the asset is made, so a refused parent leaves no stray group in the World.
    if (parent != nullptr && parent->Mixer() != this) {
        throw std::invalid_argument("the parent of mixer group '" + name +
                                    "' belongs to another mixer");
    }
    auto& group = GetWorld().CreateAsset<AudioMixerGroup>(std::move(name));
    group.mixer_ = this;
    group.parent_ = parent;
    groups_.emplace_back(&group);
    return group;
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
    std::vector<AudioMixerGroup*> out;
    for (const Ref<AudioMixerGroup>& group : groups_) {
        if (AudioMixerGroup* g = group.Get()) out.push_back(g);
    }
    return out;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    if (subPath.empty()) return out;
    for (AudioMixerGroup* group : Groups()) {
        const std::string path = group->Path();
        if (!path.ends_with(subPath)) continue;
        // For path "Master/Engine" and subPath "Engine", start is 13 - 6 = 7 and path[6] is '/',
        // so the group matches.
        const std::size_t start = path.size() - subPath.size();
        // Whole names only: "Engine" must not match a group called "BigEngine".
        if (start == 0 || path[start - 1] == '/') out.push_back(group);
    }
    return out;
}

}  // namespace engine
