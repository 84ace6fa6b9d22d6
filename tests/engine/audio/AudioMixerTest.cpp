/*
 * Builds one small group tree in a fixture and checks lookup by name or path, gain computed
 * through parent groups, and refusal of a parent owned by a different mixer. Each test gets a
 * fresh world and tree. Volumes set on groups reach a source only once it is routed to one of
 * them, which the volume test shows by reading the gain before and after.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

using engine::AudioMixer;
using engine::AudioMixerGroup;

// Master
// ├── Effects
// │   └── Engine
// └── Music
//     └── Engine   (a second group of the same name)
class AudioMixerTest : public testing::Test {
protected:
    std::vector<std::string> Found(std::string_view subPath) const {
        std::vector<std::string> paths;
        for (AudioMixerGroup* group : mixer.FindMatchingGroups(subPath)) {
            paths.push_back(group->Path());
        }
        return paths;
    }

    engine::World world;
    // Members initialize in declaration order, so the world must precede the mixer and each parent
    // group its children.
    AudioMixer& mixer = world.CreateAsset<AudioMixer>("Mixer");
    AudioMixerGroup& master = mixer.CreateGroup("Master");
    AudioMixerGroup& effects = mixer.CreateGroup("Effects", &master);
    AudioMixerGroup& engineGroup = mixer.CreateGroup("Engine", &effects);
    AudioMixerGroup& music = mixer.CreateGroup("Music", &master);
    AudioMixerGroup& musicEngine = mixer.CreateGroup("Engine", &music);
};

TEST_F(AudioMixerTest, GroupsAreFoundByNameOrPathInTheOrderMade) {
    using Paths = std::vector<std::string>;
    EXPECT_EQ(Found("Engine"), (Paths{"Master/Effects/Engine", "Master/Music/Engine"}));
    EXPECT_EQ(Found("Music/Engine"), (Paths{"Master/Music/Engine"}));
    EXPECT_EQ(Found("Master/Effects"), (Paths{"Master/Effects"}));
    EXPECT_EQ(Found("Master"), (Paths{"Master"}));
    EXPECT_EQ(Found("gine"), Paths{});    // whole names only
    EXPECT_EQ(Found("engine"), Paths{});  // case-sensitive
    EXPECT_EQ(Found(""), Paths{});
}

TEST_F(AudioMixerTest, VolumesMultiplyDownTheTree) {
    master.SetVolume(0.5f);
    effects.SetVolume(0.5f);
    engineGroup.SetVolume(0.8f);
    // 0.5 * 0.5 * 0.8 = 0.2, while the other branch gets only the master's 0.5 because its own
    // groups were left untouched.
    EXPECT_FLOAT_EQ(engineGroup.EffectiveVolume(), 0.2f);
    EXPECT_FLOAT_EQ(musicEngine.EffectiveVolume(), 0.5f);

    auto& source = world.CreateSceneObject("Car").AddComponent<engine::AudioSource>();
    source.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source.OutputGain(), 0.5f);  // no group: straight out
    source.SetOutputAudioMixerGroup(&engineGroup);
    // The source's own 0.5 times the group's effective 0.2.
    EXPECT_FLOAT_EQ(source.OutputGain(), 0.1f);
}

TEST_F(AudioMixerTest, ParentFromAnotherMixerIsRefused) {
    AudioMixer& other = world.CreateAsset<AudioMixer>("Other");
    EXPECT_THROW(other.CreateGroup("Stray", &master), std::invalid_argument);
    // The throw must leave no half-made group behind in the list.
    EXPECT_TRUE(other.Groups().empty());
}

}  // namespace
