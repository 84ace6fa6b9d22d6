#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioVoice;
using Samples = std::vector<float>;

// A clip whose sample i is i / 100, so a rendered sample tells where the voice was.
std::shared_ptr<const engine::AudioClipData> Ramp() {
    auto data = std::make_shared<engine::AudioClipData>();
    for (int i = 0; i < 64; ++i) data->samples.push_back(static_cast<float>(i) * 0.01f);
    data->sampleRate = 100;
    return data;
}

AudioVoice Voice(uint64_t playId, double position) {
    AudioVoice voice;
    voice.clip = Ramp();
    voice.playId = playId;
    voice.position = position;
    return voice;
}

Samples Render(engine::AudioStream& stream, std::size_t frames) {
    Samples out(frames);
    stream.Render(out, 1, 100);
    return out;
}

void Publish(engine::AudioStream& stream, std::vector<AudioVoice> voices) {
    stream.Publish(voices);
    EXPECT_TRUE(voices.empty());  // handed back emptied
}

TEST(AudioStream, AKnownVoiceKeepsItsOwnPositionAcrossSnapshots) {
    engine::AudioStream stream;
    Publish(stream, {Voice(1, 0.0)});
    EXPECT_FLOAT_EQ(Render(stream, 4)[3], 0.03f);
    // The main thread's next snapshot lags behind the device; the voice goes on regardless.
    Publish(stream, {Voice(1, 1.0)});
    EXPECT_FLOAT_EQ(Render(stream, 1)[0], 0.04f);
    // No new snapshot: rendering simply goes on.
    EXPECT_FLOAT_EQ(Render(stream, 1)[0], 0.05f);
}

TEST(AudioStream, ANewPlayStartsWhereTheSnapshotSaysAndAMissingOneFallsSilent) {
    engine::AudioStream stream;
    Publish(stream, {Voice(1, 0.0)});
    Render(stream, 4);
    Publish(stream, {Voice(2, 10.0)});  // a restart: a new play id
    EXPECT_FLOAT_EQ(Render(stream, 1)[0], 0.10f);
    Publish(stream, {});
    EXPECT_EQ(Render(stream, 2), (Samples{0.0f, 0.0f}));
}

TEST(AudioStream, VoicesAreMatchedByPlayIdWhateverTheirOrder) {
    engine::AudioStream stream;
    Publish(stream, {Voice(5, 0.0), Voice(3, 20.0)});
    Render(stream, 2);  // voice 3 at 22, voice 5 at 2
    Publish(stream, {Voice(7, 40.0), Voice(5, 0.0)});
    // Voice 5 goes on at 2; voice 7 starts at 40; voice 3 has stopped.
    EXPECT_FLOAT_EQ(Render(stream, 1)[0], 0.02f + 0.40f);
}

TEST(AudioStream, WorldPublishesPlayingSourcesThroughTheirGroups) {
    testing_support::TestWorld t;
    auto& clip = t.world.CreateAsset<engine::AudioClip>("Hum");
    ASSERT_TRUE(clip.SetData(Samples(4800, 1.0f), 1, 4800));
    auto& mixer = t.world.CreateAsset<engine::AudioMixer>("Mixer");
    engine::AudioMixerGroup& effects = mixer.CreateGroup("Effects", &mixer.CreateGroup("Master"));
    effects.SetVolume(0.5f);
    auto& source = t.world.CreateSceneObject("Hum").AddComponent<engine::AudioSource>();
    source.SetClip(&clip);
    source.SetVolume(0.5f);
    source.SetOutputAudioMixerGroup(&effects);
    source.Play();
    t.Frames(1);

    engine::AudioStream& stream = t.world.GetModule<engine::AudioPlayback>().Stream();
    Samples out(8);
    stream.Render(out, 2, 48000);
    EXPECT_EQ(out, Samples(8, 0.25f));

    source.Stop();
    t.Frames(1);
    stream.Render(out, 2, 48000);
    EXPECT_EQ(out, Samples(8, 0.0f));
}

// The device's side on a thread of its own while the main thread plays a new clip every frame
// and destroys the one before: every sample rendered is a sample of live data (ASan checks the
// reads) and in range. No timing is asserted; the threads overlap as they happen to.
TEST(AudioStream, RendersOnAnotherThreadWhileTheMainThreadReplacesClips) {
    testing_support::TestWorld t;
    auto& source = t.world.CreateSceneObject("Source").AddComponent<engine::AudioSource>();
    source.SetLoop(true);
    engine::AudioStream& stream = t.world.GetModule<engine::AudioPlayback>().Stream();
    std::atomic<bool> done{false};
    std::atomic<int> outOfRange{0};
    std::thread device([&] {
        Samples out(256);
        while (!done.load()) {
            stream.Render(out, 2, 48000);
            for (float sample : out) {
                if (!(sample >= 0.0f && sample <= 0.5f)) ++outOfRange;
            }
        }
    });
    engine::AudioClip* previous = nullptr;
    for (int frame = 0; frame < 300; ++frame) {
        auto& clip = t.world.CreateAsset<engine::AudioClip>("Clip");
        clip.SetData(Samples(480, 0.5f), 1, 48000);
        source.SetClip(&clip);
        source.Play();
        if (previous != nullptr) t.world.DestroyImmediate(*previous);
        previous = &clip;
        t.Frames(1);
    }
    done = true;
    device.join();
    EXPECT_EQ(outOfRange.load(), 0);
}

}  // namespace
