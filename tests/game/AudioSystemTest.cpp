/*
 * Drives the audio system through sets of sounds in a simulated world and judges it by the sources
 * it leaves in the scene. A test builds clips and sets with the fixture's helpers, plays or stops
 * them, steps frames by hand at 60 to the second, and then inspects the children of the
 * AudioSourcesParent root. Random volume and pitch are checked against a second generator with the
 * same seed, which has to be advanced once for each play that really draws. Sources being
 * destroyed are left out of the counts, so most results can be checked without waiting for the
 * next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utility/Dispatcher.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/Audio/AudioData.h"
#include "game/Audio/AudioSourceExtensions.h"
#include "game/Audio/AudioSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using Kolvex::Systems::Audio::AudioSourceExtensions;
using Kolvex::Systems::Audio::AudioSystem;
using Trelk::Systems::Audio::AudioData;
using Trelk::Systems::Audio::ClipData;
using Trelk::Systems::Audio::Sounds;
using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

constexpr uint32_t kSeed = 7;
const engine::Vector2 kVolumes{0.2f, 0.8f};
const engine::Vector2 kPitches{0.9f, 1.1f};

// A scene as the game sets it up: a dispatcher, a mixer with Master > Effects, a source
// template sending to Master, and an initialised audio system. Members are public so the
// table of set-up errors below can arrange the scene with plain functions.
class AudioSystemTest : public testing::Test {
public:
    // The member initialisers have already created the mixer, template, system and clips when this
    // body runs, so LoadAssets finds them all. The system's template and mixer are assigned before
    // Initialize. Tests that need them missing take them away afterwards.
    AudioSystemTest() {
        t.world.CreateSceneObject("Dispatcher").AddComponent<Trelk::Systems::Utility::Dispatcher>();
        t.world.GetRandom().Seed(kSeed);
        // Same seed as the world's generator, so this copy yields the values that the plays are
        // going to draw.
        draws.Seed(kSeed);
        prefab.SetOutputAudioMixerGroup(&master);
        system.audioSourcePrefab = &prefab;
        system.audioMixer = &mixer;
        t.world.LoadAssets();
        system.Initialize();
    }

    // Makes a silent mono clip at 100 samples a second, so 0.5 seconds becomes 50 samples. The
    // cast drops any fraction of a sample, so lengths should be multiples of 0.01 s to stay exact.
    AudioClip& Clip(const std::string& name, double seconds) {
        AudioClip& clip = t.world.CreateAsset<AudioClip>(name);
        EXPECT_TRUE(
            clip.SetData(std::vector<float>(static_cast<std::size_t>(seconds * 100)), 1, 100));
        return clip;
    }
    static ClipData Entry(AudioClip& clip, engine::Vector2 volumes = kVolumes,
                          engine::Vector2 pitches = kPitches) {
        return ClipData{&clip, volumes, pitches};
    }
    // A set of one sound ("default") with the given clips.
    AudioData& Set(const std::string& name, bool persistent, std::vector<ClipData> clips,
                   bool loop = false) {
        AudioData& set = t.world.CreateAsset<AudioData>(name);
        // The fields are filled before LoadAsset, so the set is complete when it loads. Tests
        // still change sounds, channel and system afterwards and expect the next play to use the
        // new values.
        set.audioSystem = &system;
        set.useDifferentAudioSource = persistent;
        set.isLoop = loop;
        set.sounds.push_back(Sounds{"default", std::move(clips)});
        t.world.LoadAsset(set);
        return set;
    }

    // The sources under the current parent (not counting any being destroyed).
    std::vector<AudioSource*> Sources() const {
        // Destroyed objects stay in the scene until the frame ends, so both the parent and the
        // source are tested for it. Without that, a source would still be counted right after
        // Stop. Tests index the result by position and rely on an earlier source coming before a
        // later one.
        std::vector<AudioSource*> sources;
        for (engine::SceneObject* root : t.world.RootObjects()) {
            if (root->Name() != "AudioSourcesParent" || root->IsBeingDestroyed()) continue;
            for (AudioSource* s : root->GetComponentsInChildren<AudioSource>()) {
                if (!s->GetSceneObject().IsBeingDestroyed()) sources.push_back(s);
            }
        }
        return sources;
    }
    // The clip names of the sources, playing ones only.
    Names Playing() const {
        Names names;
        for (AudioSource* s : Sources()) {
            if (s->IsPlaying()) names.push_back(s->Clip()->Name());
        }
        return names;
    }
    // Unlike Sources, this also counts parents that are being destroyed. Tests therefore step a
    // frame after a repeated Initialize before they compare the count.
    std::size_t Parents() const {
        std::size_t count = 0;
        for (engine::SceneObject* root : t.world.RootObjects()) {
            if (root->Name() == "AudioSourcesParent") ++count;
        }
        return count;
    }
    // The volume and pitch the next play draws, in that order, from a copy of the sequence.
    std::pair<float, float> NextDraws(engine::Vector2 volumes = kVolumes,
                                      engine::Vector2 pitches = kPitches) {
        // Volume has to be drawn before pitch, as the two calls share one sequence. Calling this
        // once too often or too seldom shifts every later expectation, so a test also calls it for
        // plays whose values it does not check.
        const float volume = draws.Range(volumes.x, volumes.y);
        const float pitch = draws.Range(pitches.x, pitches.y);
        return {volume, pitch};
    }

    // Declaration order matters from here on: the initialisers below use the world, the groups
    // need the mixer, and the two clips are made through Clip, which reads t.
    testing_support::TestWorld t;
    engine::Random draws;
    engine::AudioMixer& mixer = t.world.CreateAsset<engine::AudioMixer>("Mixer");
    engine::AudioMixerGroup& master = mixer.CreateGroup("Master");
    engine::AudioMixerGroup& effects = mixer.CreateGroup("Effects", &master);
    AudioSource& prefab = t.world.CreateTemplate("SourceTemplate").AddComponent<AudioSource>();
    AudioSystem& system = t.world.CreateAsset<AudioSystem>("AudioSystem");
    AudioClip& a = Clip("A", 1.0);
    AudioClip& b = Clip("B", 0.5);
};

TEST_F(AudioSystemTest, InitializeMakesAnEmptyParentAndReportsReady) {
    EXPECT_TRUE(system.IsInitialized());
    EXPECT_EQ(Parents(), 1u);
    EXPECT_TRUE(Sources().empty());
    EXPECT_TRUE(t.Errors().empty());
}

// With two clips the turns run A, B, A, so the third play comes back to the first source. The
// first two draws are discarded to bring the copied sequence level with the third play.
TEST_F(AudioSystemTest, PersistentSourcesPlayTheClipsInTurnAndReuseTheirSource) {
    AudioData& set = Set("Horn", true, {Entry(a), Entry(b)});
    set.Play();
    AudioSource* first = Sources().at(0);
    NextDraws();
    set.Play();
    NextDraws();
    EXPECT_EQ(Playing(), (Names{"A", "B"}));

    set.Play();
    const auto [volume, pitch] = NextDraws();
    EXPECT_EQ(Sources().size(), 2u);
    EXPECT_EQ(Sources()[0], first);
    EXPECT_EQ(first->Volume(), volume);
    EXPECT_EQ(first->Pitch(), pitch);
    EXPECT_EQ(first->Time(), 0.0);
    // The counter goes on rising past the number of clips: three plays of two clips leave 3, not
    // 1.
    EXPECT_EQ(set.sounds[0].lastPlayed, 3);

    // A persistent source outlives its clip.
    t.Seconds(3);
    EXPECT_EQ(Sources().size(), 2u);
    EXPECT_TRUE(Playing().empty());
}

// A lasts 1 second, which is 60 frames. Its source must still be there after 59 and gone after the
// 60th, and that frees the clip for another play.
TEST_F(AudioSystemTest, TemporarySourceBlocksItsClipUntilTheClipsLengthHasPassed) {
    AudioData& set = Set("Click", false, {Entry(a)});
    set.Play();
    set.Play();  // A's source lives: nothing plays
    EXPECT_EQ(Playing(), (Names{"A"}));
    t.Frames(59);
    EXPECT_EQ(Sources().size(), 1u);
    t.Frames(1);
    EXPECT_TRUE(Sources().empty());
    set.Play();
    EXPECT_EQ(Playing(), (Names{"A"}));
}

// Turns advance even when nothing plays. The six calls go A, B, A blocked, B blocked, A blocked, B
// plays, which is why lastPlayed ends at 6 although three sources were made.
TEST_F(AudioSystemTest, TemporaryPlaysOfTwoClipsTakeTurnsAndSkipALiveClip) {
    AudioData& set = Set("Click", false, {Entry(a), Entry(b)});
    set.Play();
    set.Play();
    set.Play();  // A's turn again, but A's source lives
    EXPECT_EQ(Playing(), (Names{"A", "B"}));
    set.Play();  // B's turn, B's source lives
    EXPECT_EQ(Sources().size(), 2u);

    t.Frames(30);  // B (0.5 s) is gone, A (1 s) is not
    EXPECT_EQ(Playing(), (Names{"A"}));
    set.Play();  // A's turn: nothing
    set.Play();  // B's turn: plays
    EXPECT_EQ(Playing(), (Names{"A", "B"}));
    EXPECT_EQ(set.sounds[0].lastPlayed, 6);
}

struct PitchCase {
    // Used as the suffix of the generated test name, so it may hold only characters that
    // googletest accepts there.
    std::string name;
    float pitch;
};

class TemporarySourcePitchTest : public AudioSystemTest,
                                 public testing::WithParamInterface<PitchCase> {};

// The clip lasts 2 seconds, so the source must go at frame 120 for both pitches. Pitch changes how
// fast the clip is heard, not how long its source is kept.
TEST_P(TemporarySourcePitchTest, TemporarySourceLivesForTheNominalLengthWhateverItsPitch) {
    AudioClip& twoSeconds = Clip("Long", 2.0);
    const float pitch = GetParam().pitch;
    // Equal ends of the pitch range force the random draw to the value under test.
    AudioData& set = Set("Siren", false, {Entry(twoSeconds, kVolumes, {pitch, pitch})});
    set.Play();
    t.Frames(119);
    ASSERT_EQ(Sources().size(), 1u);
    // At pitch 2 the clip ended after one second; at 0.5 it is only half played.
    EXPECT_EQ(Sources()[0]->IsPlaying(), pitch < 1.0f);
    t.Frames(1);
    EXPECT_TRUE(Sources().empty());
}

INSTANTIATE_TEST_SUITE_P(Pitches, TemporarySourcePitchTest,
                         testing::Values(PitchCase{"Double", 2.0f}, PitchCase{"Half", 0.5f}),
                         [](const testing::TestParamInfo<PitchCase>& info) {
                             return info.param.name;
                         });

// The first play starts at frame 0 and its wait would end at frame 60, while the newer source
// starts at 31 and is due at 91. At frame 60 both the newer source and its hold on the clip must
// survive. Ending either one early would cut the sound short or let a second copy play over it.
TEST_F(AudioSystemTest, StopDuringTheWaitLeavesANewerSourceOfTheClipToItsOwnPlay) {
    AudioData& set = Set("Click", false, {Entry(a)});
    set.Play();
    AudioSource* old = Sources().at(0);
    t.Frames(30);
    set.Stop();
    // Checked before the frame advances, while the old object still exists and is merely marked.
    // The pointer must not be used after that.
    EXPECT_TRUE(old->GetSceneObject().IsBeingDestroyed());
    t.Frames(1);
    EXPECT_TRUE(Sources().empty());

    set.Play();  // at 31 frames: its own wait ends at 91
    AudioSource* newer = Sources().at(0);
    t.Frames(29);  // the first play's wait ends here
    ASSERT_EQ(Sources(), (std::vector<AudioSource*>{newer}));
    set.Play();  // the newer source still holds the clip: nothing plays
    EXPECT_EQ(Sources().size(), 1u);
    t.Frames(30);
    EXPECT_EQ(Sources().size(), 1u);
    t.Frames(1);
    EXPECT_TRUE(Sources().empty());
    EXPECT_TRUE(t.Errors().empty());
}

// Three seconds is three times the length of A, so the usual end of a temporary source would have
// come long before. While the loop lives it blocks its clip like any other temporary source.
TEST_F(AudioSystemTest, LoopingTemporarySourceStaysUntilStopOrStopAll) {
    AudioData& set = Set("Engine", false, {Entry(a)}, true);
    set.Play();
    t.Seconds(3);
    EXPECT_EQ(Playing(), (Names{"A"}));
    EXPECT_TRUE(Sources()[0]->Loop());
    set.Play();
    EXPECT_EQ(Sources().size(), 1u);

    set.Stop();
    EXPECT_TRUE(Sources().empty());
    set.Play();
    EXPECT_EQ(Playing(), (Names{"A"}));
    system.StopAll();
    EXPECT_TRUE(Sources().empty());
}

// The first Stop comes before any source exists and must log nothing, which the error check at the
// end covers. The later Stop has to remove the sources of both clips, not just the latest one.
TEST_F(AudioSystemTest, StopOfAPersistentSoundDestroysItsSourcesAndAStopOfNothingIsQuiet) {
    AudioData& set = Set("Horn", true, {Entry(a), Entry(b)});
    set.Stop();
    set.Play();
    set.Play();
    set.Stop();
    EXPECT_TRUE(Sources().empty());
    set.Play();  // A's turn again: a new source
    EXPECT_EQ(Playing(), (Names{"A"}));
    EXPECT_TRUE(t.Errors().empty());
}

// Routing has to take the group made first when two share a name. The plain set names no channel,
// so its source keeps the master group that the fixture put on the template.
TEST_F(AudioSystemTest, ChannelRoutesToTheFirstMatchingGroupAndEmptyKeepsTheTemplates) {
    mixer.CreateGroup("Effects", &effects);  // a second "Effects", made later
    AudioData& plain = Set("Plain", false, {Entry(a)});
    AudioData& routed = Set("Routed", true, {Entry(b)});
    routed.mixerChannel = "Effects";
    plain.Play();
    routed.Play();
    ASSERT_EQ(Sources().size(), 2u);
    EXPECT_EQ(Sources()[0]->OutputAudioMixerGroup(), &master);
    EXPECT_EQ(Sources()[1]->OutputAudioMixerGroup(), &effects);
}

// A source belongs to its clip, not to the set that started it. The second temporary set is
// therefore blocked by the first set's source, while the persistent set takes that source over,
// applies its own volume and pitch and starts it again.
TEST_F(AudioSystemTest, SetsThatShareAClipShareItsSource) {
    AudioData& first = Set("First", false, {Entry(a)});
    AudioData& second = Set("Second", false, {Entry(a)});
    AudioData& persistent = Set("Persistent", true, {Entry(a, {0.3f, 0.3f}, {1.2f, 1.2f})});
    first.Play();
    AudioSource* shared = Sources().at(0);
    second.Play();
    EXPECT_EQ(Sources().size(), 1u);

    // Half a second of playing moves the position away from zero, so the later check of Time
    // proves a restart.
    t.Frames(30);
    persistent.Play();
    EXPECT_EQ(Sources(), (std::vector<AudioSource*>{shared}));
    EXPECT_EQ(shared->Volume(), 0.3f);
    EXPECT_EQ(shared->Pitch(), 1.2f);
    EXPECT_EQ(shared->Time(), 0.0);
}

// The first play is due to end at frame 60, but Initialize at frame 30 removes its source and the
// clip plays again at once. The new source then has to outlast frame 60, as its own second runs
// until 90.
TEST_F(AudioSystemTest, SecondInitializeReplacesTheParentAndAnOldWaitSparesTheNewSource) {
    AudioData& set = Set("Click", false, {Entry(a)});
    set.Play();
    t.Frames(30);
    system.Initialize();
    EXPECT_TRUE(Sources().empty());
    set.Play();  // forgotten by Initialize, so the clip plays again
    AudioSource* fresh = Sources().at(0);
    t.Frames(1);
    EXPECT_EQ(Parents(), 1u);  // the old parent went with its source

    t.Frames(29);  // the first play's wait ends
    EXPECT_EQ(Sources(), (std::vector<AudioSource*>{fresh}));
    set.Play();
    EXPECT_EQ(Sources().size(), 1u);
    // Stop can find the source only if the system still remembers it, so this shows that the old
    // wait did not erase the newer entry either.
    set.Stop();  // still stoppable
    EXPECT_TRUE(Sources().empty());
}

// Keys are compared with case, so "Win" does not find "win". The miss is logged, and the first
// sound of the set plays in its place.
TEST_F(AudioSystemTest, KeysFindSoundsAndAnUnknownKeyFallsBackToTheFirst) {
    AudioData& set = Set("Voices", false, {Entry(a)});
    set.sounds.push_back(Sounds{"win", {Entry(b)}});
    set.Play("win");
    EXPECT_EQ(Playing(), (Names{"B"}));
    set.Play("Win");
    EXPECT_EQ(Playing(), (Names{"B", "A"}));
    EXPECT_EQ(t.Errors(), (Lines{": The sound with lang key Win does not exist"}));
}

// The complaint does not stop the work: the source is still removed. The persistent half then
// stops by key without a complaint, so the log has to stay at the one earlier line.
TEST_F(AudioSystemTest, StopByKeyOnTemporarySourcesComplainsAndStopsAnyway) {
    AudioData& temporary = Set("Voices", false, {Entry(a)});
    temporary.sounds.push_back(Sounds{"win", {Entry(b)}});
    temporary.Play("win");
    temporary.Stop("win");
    EXPECT_TRUE(Sources().empty());
    EXPECT_EQ(t.Errors(), (Lines{": You are trying to stop a sound that does not using a "
                                 "different audio source every time"}));

    AudioData& persistent = Set("Horn", true, {Entry(a)});
    persistent.Play();
    persistent.Stop("default");
    EXPECT_TRUE(Sources().empty());
    EXPECT_EQ(t.Errors().size(), 1u);
}

// Covers both stages of a destruction from outside. In the first half the object is merely marked,
// in the same frame. In the second a frame has passed and it is really gone, so a remembered
// source has to be tested before it is reused.
TEST_F(AudioSystemTest, SourceDestroyedElsewhereCountsAsAbsent) {
    AudioData& temporary = Set("Click", false, {Entry(a)});
    temporary.Play();
    t.world.Destroy(Sources().at(0)->GetSceneObject());
    temporary.Play();  // same frame: the condemned source no longer blocks the clip
    EXPECT_EQ(Playing(), (Names{"A"}));

    AudioData& persistent = Set("Horn", true, {Entry(b)});
    persistent.Play();
    // Index 1 is B's source, as A's replacement was made earlier and comes first.
    t.world.Destroy(Sources().at(1)->GetSceneObject());
    t.Frames(1);
    persistent.Play();  // a new source, not a call on the dead one
    EXPECT_EQ(Playing(), (Names{"A", "B"}));
    persistent.Stop();
    EXPECT_EQ(Playing(), (Names{"A"}));
}

// This second system is loaded but not initialised, so its first play has to create a parent
// itself. Sources looks through every parent of that name, so the final check covers the one made
// after the scene was unloaded.
TEST_F(AudioSystemTest, PlayWithoutAParentMakesOneThatInitializeThenClears) {
    AudioSystem& fresh = t.world.CreateAsset<AudioSystem>("Fresh");
    fresh.audioSourcePrefab = &prefab;
    t.world.LoadAsset(fresh);
    AudioData& set = Set("Early", true, {Entry(a)});
    set.audioSystem = &fresh;
    set.Play();
    EXPECT_EQ(Parents(), 2u);  // the one the test system made, and one on demand
    fresh.Initialize();
    // The replaced parent counts until this frame ends. Without the step there would be three.
    t.Frames(1);
    EXPECT_EQ(Parents(), 2u);  // the early source went with the old parent
    EXPECT_EQ(Sources().size(), 0u);

    // A scene change takes the parent with it; the next play makes another.
    t.world.UnloadScene();
    set.Play();
    EXPECT_EQ(Playing(), (Names{"A"}));
}

// Set-up errors: each logs its line and plays (or stops) nothing.
struct SetupErrorCase {
    std::string name;
    // A plain function pointer, so the lambdas below cannot capture anything and get the fixture
    // and the set as arguments instead. It runs after the set has loaded and before act.
    void (*arrange)(AudioSystemTest&, AudioData&);
    void (*act)(AudioData&);
    Lines errors;
};

class AudioSetupErrorTest : public AudioSystemTest,
                            public testing::WithParamInterface<SetupErrorCase> {};

// The whole log is compared, so a second or unexpected line fails the case as surely as a missing
// one.
TEST_P(AudioSetupErrorTest, LogsTheSetupErrorAndPlaysNothing) {
    AudioData& set = Set("Set", false, {Entry(a)});
    GetParam().arrange(*this, set);
    GetParam().act(set);
    t.Frames(1);
    EXPECT_TRUE(Sources().empty());
    EXPECT_EQ(t.Errors(), GetParam().errors);
}

// Gives the play without a key the signature that act needs, so several cases can share it.
void PlayFirst(AudioData& set) { set.Play(); }

// NoSoundsByKey expects two lines because the unknown key is reported first, and the fallback to
// the first sound then finds no sound there either.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSetupErrorTest,
    testing::Values(
        SetupErrorCase{"NoSounds",
                       [](AudioSystemTest&, AudioData& s) { s.sounds.clear(); },
                       PlayFirst,
                       {": AudioData Set has no sound at index 0"}},
        SetupErrorCase{"NoSoundsByKey",
                       [](AudioSystemTest&, AudioData& s) { s.sounds.clear(); },
                       [](AudioData& s) { s.Play("win"); },
                       {": The sound with lang key win does not exist",
                        ": AudioData Set has no sound at index 0"}},
        SetupErrorCase{"StopWithNoSounds",
                       [](AudioSystemTest&, AudioData& s) {
                           s.useDifferentAudioSource = true;
                           s.sounds.clear();
                       },
                       [](AudioData& s) { s.Stop(); },
                       {": AudioData Set has no sound at index 0"}},
        SetupErrorCase{"NoClips",
                       [](AudioSystemTest&, AudioData& s) { s.sounds[0].clips.clear(); },
                       PlayFirst,
                       {": The sound default of AudioData Set has no clips"}},
        SetupErrorCase{"StopWithNoClips",
                       [](AudioSystemTest&, AudioData& s) { s.sounds[0].clips.clear(); },
                       [](AudioData& s) { s.Stop(); },
                       {": The sound default of AudioData Set has no clips"}},
        SetupErrorCase{"NoAudioClip",
                       [](AudioSystemTest&, AudioData& s) { s.sounds[0].clips[0].clip = nullptr; },
                       PlayFirst,
                       {": A clip of the sound default of AudioData Set has no audio clip"}},
        SetupErrorCase{"NoAudioSystem",
                       [](AudioSystemTest&, AudioData& s) { s.audioSystem = nullptr; },
                       PlayFirst,
                       {": AudioData Set has no audio system"}},
        SetupErrorCase{"NoTemplate",
                       [](AudioSystemTest& f, AudioData&) { f.system.audioSourcePrefab = nullptr; },
                       PlayFirst,
                       {": AudioSystem AudioSystem has no audio source template"}},
        SetupErrorCase{"ChannelWithoutMixer",
                       [](AudioSystemTest& f, AudioData& s) {
                           // Both lines are needed: it is the request for a channel that makes the
                           // missing mixer an error.
                           f.system.audioMixer = nullptr;
                           s.mixerChannel = "Effects";
                       },
                       PlayFirst,
                       {": AudioSystem AudioSystem has no audio mixer for the channel Effects"}},
        SetupErrorCase{"PersistentChannelWithoutMatch",
                       [](AudioSystemTest&, AudioData& s) {
                           // Takes the persistent path. The same mismatch on a temporary set is
                           // covered by the test after this table.
                           s.useDifferentAudioSource = true;
                           s.mixerChannel = "Voices";
                       },
                       PlayFirst,
                       {": No group of the audio mixer Mixer matches the channel Voices"}}),
    [](const testing::TestParamInfo<SetupErrorCase>& info) { return info.param.name; });

// No group is called "Voices", so the first play fails. It must neither hold the clip, which would
// block the second play, nor draw random values. The second play therefore has to show the first
// pair of the sequence, and a draw made too early would shift it to the second.
TEST_F(AudioSystemTest, FailedRoutingLeavesTheClipFreeAndDrawsNothing) {
    AudioData& set = Set("Set", false, {Entry(a)});
    set.mixerChannel = "Voices";
    set.Play();
    set.mixerChannel = "Effects";
    set.Play();
    const auto [volume, pitch] = NextDraws();
    ASSERT_EQ(Playing(), (Names{"A"}));
    EXPECT_EQ(Sources()[0]->Volume(), volume);
    EXPECT_EQ(Sources()[0]->Pitch(), pitch);
}

// The calls run from the inside out: loop, volume, pitch, then play. Each hands back the source it
// was given, and comparing addresses shows that no copy was made on the way.
TEST(AudioSourceExtensionsTest, SettingsChainOnTheSameSource) {
    testing_support::TestWorld t;
    auto& clip = t.world.CreateAsset<AudioClip>("Clip");
    ASSERT_TRUE(clip.SetData(std::vector<float>(10), 1, 10));
    auto& source = t.world.CreateSceneObject("Source").AddComponent<AudioSource>();
    source.SetClip(&clip);
    AudioSource& same = AudioSourceExtensions::Play(AudioSourceExtensions::SetPitch(
        AudioSourceExtensions::SetVolume(AudioSourceExtensions::SetLoop(source, true), 0.5f),
        2.0f));
    EXPECT_EQ(&same, &source);
    EXPECT_TRUE(source.Loop());
    EXPECT_EQ(source.Volume(), 0.5f);
    EXPECT_EQ(source.Pitch(), 2.0f);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
