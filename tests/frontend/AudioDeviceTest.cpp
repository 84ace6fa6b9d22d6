// The sound device: its callback renders the engine's mix of the playing sources, it opens at
// 48 kHz in stereo float, and without a usable driver the game goes on silent with one warning.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioSource.h"
#include "frontend/AudioDevice.h"
#include "tests/support/TestWorld.h"

namespace {

using frontend::AudioDevice;

// An environment variable set for the length of a scope; SDL reads its audio driver from one.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedVariable() {
        if (old_.empty()) {
            unsetenv(name_);
        } else {
            setenv(name_, old_.c_str(), 1);
        }
    }

private:
    const char* name_;
    std::string old_;
};

// What the device's callback writes into a buffer of `frames` stereo frames.
std::vector<float> Callback(engine::World& world, std::size_t frames) {
    std::vector<float> out(frames * AudioDevice::kChannels, 9.0f);
    AudioDevice::Render(&world.GetModule<engine::AudioPlayback>().Stream(),
                        reinterpret_cast<Uint8*>(out.data()),
                        static_cast<int>(out.size() * sizeof(float)));
    return out;
}

TEST(AudioDevice, ItsCallbackMixesThePlayingSourcesIntoBothChannels) {
    testing_support::TestWorld t;
    auto& clip = t.world.CreateAsset<engine::AudioClip>("Tone");
    ASSERT_TRUE(clip.SetData(std::vector<float>(AudioDevice::kSampleRate, 0.25f), 1,
                             AudioDevice::kSampleRate));
    t.world.LoadAssets();
    auto& source = t.world.CreateSceneObject("Source").AddComponent<engine::AudioSource>();
    source.SetClip(&clip);
    source.SetVolume(0.5f);
    source.Play();
    t.Frames(1);  // the frame's end hands the device its snapshot

    for (const float sample : Callback(t.world, 256)) ASSERT_FLOAT_EQ(sample, 0.125f);

    source.Stop();
    t.Frames(1);
    for (const float sample : Callback(t.world, 256)) ASSERT_EQ(sample, 0.0f);
}

TEST(AudioDevice, OpensAt48kHzInStereoFloatSamples) {
    ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    testing_support::TestWorld t;
    const std::unique_ptr<AudioDevice> device = AudioDevice::OpenFor(t.world);
    ASSERT_NE(device, nullptr) << testing::PrintToString(t.Warnings());
    EXPECT_EQ(device->SampleRate(), 48000);
    EXPECT_EQ(device->Channels(), 2);
    EXPECT_EQ(device->Format(), AUDIO_F32SYS);
    t.Frames(3);
    EXPECT_TRUE(t.Lines().empty());
}

TEST(AudioDevice, WithoutADeviceTheGameRunsSilentWithOneWarning) {
    ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
    testing_support::TestWorld t;
    EXPECT_EQ(AudioDevice::OpenFor(t.world), nullptr);
    t.Frames(3);
    ASSERT_EQ(t.Lines().size(), 1u);
    ASSERT_EQ(t.Warnings().size(), 1u);
    EXPECT_EQ(t.Warnings()[0].rfind("no sound: ", 0), 0u) << t.Warnings()[0];
}

}  // namespace
