/*
 * Drives sources through whole frames of a test world and checks where playback stands after each
 * count. Play, Stop and the setters act at once, while the position moves only when a frame runs,
 * by 1/60 s times the pitch. The fixture supplies a one-second clip and a source already holding
 * it, so a test only has to set what differs and call Play. Other tests cover clip data checks,
 * activity, value ranges and copying from a template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr int kRate = 120;  // frames per second of the test clips: 2 clip frames per 1/60 s

// A clip of `seconds` holding `value` in every sample.
AudioClip& MakeClip(engine::World& world, const std::string& name, double seconds,
                    float value = 0.5f) {
    // The cast drops any fraction of a frame, so lengths should be whole multiples of 1/120 s; 1.0
    // s gives 120 mono samples.
    AudioClip& clip = world.CreateAsset<AudioClip>(name);
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    EXPECT_TRUE(clip.SetData(std::vector<float>(frames, value), 1, kRate));
    return clip;
}

class AudioSourceTest : public testing::Test {
protected:
    AudioSource& NewSource(AudioClip& clip) {
        AudioSource& source = t.world.CreateSceneObject("Source").AddComponent<AudioSource>();
        source.SetClip(&clip);
        return source;
    }

    // Declared first because the clip and the source are created in this world by the initializers
    // below.
    testing_support::TestWorld t;
    AudioClip& clip = MakeClip(t.world, "OneSecond", 1.0);
    AudioSource& source = NewSource(clip);
};

TEST(AudioClipTest, LengthIsFramesOverRateAndBadDataIsRefused) {
    engine::World world;
    AudioClip& clip = world.CreateAsset<AudioClip>("Clip");
    EXPECT_EQ(clip.Length(), 0.0);
    // 192000 samples over 2 channels are 96000 frames, and at 48000 a second that lasts 2 s.
    ASSERT_TRUE(clip.SetData(std::vector<float>(96000 * 2), 2, 48000));
    EXPECT_EQ(clip.Length(), 2.0);
    EXPECT_EQ(clip.FrameCount(), 96000u);
    EXPECT_EQ(clip.Channels(), 2);
    EXPECT_FALSE(clip.SetData(std::vector<float>(3), 2, 48000));  // not whole frames
    EXPECT_FALSE(clip.SetData(std::vector<float>(4), 3, 48000));
    // A rate of zero would leave the length, frames over rate, undefined.
    EXPECT_FALSE(clip.SetData(std::vector<float>(4), 1, 0));
    EXPECT_EQ(clip.Length(), 2.0);  // unchanged
}

struct EndCase {
    std::string name;
    float pitch;
    int framesUntilEnd;  // 1/60 s frames until a 1 s clip has ended
};

// Joins the shared fixture with the parameter interface, so each pitch case starts with its own
// world, clip and source.
class AudioSourceEndTest : public AudioSourceTest, public testing::WithParamInterface<EndCase> {};

TEST_P(AudioSourceEndTest, NonLoopingSourceStopsExactlyWhenItsClipEndsAtItsPitch) {
    source.SetPitch(GetParam().pitch);
    source.Play();
    t.Frames(GetParam().framesUntilEnd - 1);
    EXPECT_TRUE(source.IsPlaying());
    // One frame short of the end, the position is one step below 1 s: at pitch 2, 29 frames of
    // 2/60 s give 58/60. The tolerance absorbs rounding from the repeated additions.
    EXPECT_NEAR(source.Time(), 1.0 - GetParam().pitch / 60.0, 1e-9);
    t.Frames(1);
    EXPECT_FALSE(source.IsPlaying());
    // Ending rewinds the position, so a finished source reads 0 and not the clip's length.
    EXPECT_EQ(source.Time(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioSourceEndTest,
                         testing::Values(EndCase{"Normal", 1.0f, 60}, EndCase{"Double", 2.0f, 30},
                                         EndCase{"Half", 0.5f, 120}),
                         testing_support::CaseName{});

TEST_F(AudioSourceTest, PlayRestartsAPlayingSourceFromTheBeginning) {
    source.Play();
    t.Frames(30);
    EXPECT_NEAR(source.Time(), 0.5, 1e-9);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    // 30 frames had already played, so without the rewind the clip would have ended halfway
    // through these 59.
    t.Frames(59);
    EXPECT_TRUE(source.IsPlaying());  // the full second again, counted from the restart
    t.Frames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopingSourceWrapsAndPlaysUntilStopped) {
    source.SetLoop(true);
    source.Play();
    t.Frames(90);
    EXPECT_TRUE(source.IsPlaying());
    // 90 frames are 1.5 s, which wraps once around the 1 s clip to 0.5.
    EXPECT_NEAR(source.Time(), 0.5, 1e-9);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    // One more frame shows that a looping source stays stopped and is not picked up again by the
    // playback step.
    t.Frames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlaybackFollowsRealTimeWhateverTheTimeScale) {
    // A scale of zero freezes scaled time, yet 30 frames still move the sound by half a second.
    t.world.GetClock().SetTimeScale(0.0f);
    source.Play();
    t.Frames(30);
    EXPECT_NEAR(source.Time(), 0.5, 1e-9);
}

TEST_F(AudioSourceTest, SourcePlayedDuringAFrameFirstAdvancesAtTheNextFrame) {
    t.world.GetScheduler().CallDelayed(0.0, [this] { source.Play(); });
    t.Frames(1);  // the call runs in this frame's scheduler step, after the audio advanced
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    t.Frames(1);
    EXPECT_NEAR(source.Time(), 1.0 / 60.0, 1e-9);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsAndForgetsTheSource) {
    source.Play();
    auto& playback = t.world.GetModule<engine::AudioPlayback>();
    EXPECT_EQ(playback.PlayingCount(), 1u);
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    // Disabling drops the source from the playing list at once, with no frame in between.
    EXPECT_EQ(playback.PlayingCount(), 0u);

    source.SetEnabled(true);
    source.Play();
    // Destroy is carried out during a frame, so the count is read only after frames have run.
    t.world.Destroy(source.GetSceneObject());
    t.Frames(2);
    EXPECT_EQ(playback.PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, InactiveSourceWarnsAndDoesNotPlay) {
    source.GetSceneObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Compares the whole list, so a second warning from the same Play would fail too.
    EXPECT_EQ(t.Warnings(), (std::vector<std::string>{
                                "Cannot play the audio source of 'Source': it is not active and "
                                "enabled"}));
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlaysAndChangingTheClipStops) {
    source.Play();
    // The new clip has data and could play, but swapping it in stops the source; it takes another
    // Play to start.
    source.SetClip(&MakeClip(t.world, "Other", 2.0));
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // A clip that was never given data has length 0, and Play treats it like having no clip.
    source.SetClip(&t.world.CreateAsset<AudioClip>("Empty"));
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchAreKeptInRange) {
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-0.5f);
    EXPECT_EQ(source.Volume(), 0.0f);
    // Negative pitch is clamped to 0, so playback cannot run backwards.
    source.SetPitch(-1.0f);
    EXPECT_EQ(source.Pitch(), 0.0f);
}

TEST_F(AudioSourceTest, TemplateCopiesKeepTheSettingsButNotThePlayback) {
    engine::AudioMixer& mixer = t.world.CreateAsset<engine::AudioMixer>("Mixer");
    engine::AudioMixerGroup& group = mixer.CreateGroup("Master");
    engine::SceneObject& prefab = t.world.CreateTemplate("Prefab");
    auto& original = prefab.AddComponent<AudioSource>();
    original.SetClip(&clip);
    original.SetVolume(0.25f);
    original.SetPitch(1.5f);
    original.SetLoop(true);
    original.SetOutputAudioMixerGroup(&group);

    // Instantiating from a component hands back the matching component of the copy, so its
    // settings can be read directly.
    AudioSource& copy = t.world.Instantiate(original);
    EXPECT_EQ(copy.Clip(), &clip);
    EXPECT_EQ(copy.Volume(), 0.25f);
    EXPECT_EQ(copy.Pitch(), 1.5f);
    EXPECT_TRUE(copy.Loop());
    // The copy points at the very same group and clip; assets are shared, not duplicated along
    // with the object.
    EXPECT_EQ(copy.OutputAudioMixerGroup(), &group);
    EXPECT_FALSE(copy.IsPlaying());
}

}  // namespace
