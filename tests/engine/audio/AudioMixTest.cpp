#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMix.h"
#include "tests/support/CaseName.h"

namespace {

using engine::AudioClipData;
using engine::AudioVoice;
using Samples = std::vector<float>;

std::shared_ptr<const AudioClipData> Data(Samples samples, int channels, int rate) {
    auto data = std::make_shared<AudioClipData>();
    data->samples = std::move(samples);
    data->channels = channels;
    data->sampleRate = rate;
    return data;
}

// 0, 1, 2, ... scaled by `scale`, so each output sample names the clip position it was read at.
Samples Ramp(int count, float scale) {
    Samples samples;
    for (int i = 0; i < count; ++i) samples.push_back(static_cast<float>(i) * scale);
    return samples;
}

AudioVoice Voice(std::shared_ptr<const AudioClipData> data, float pitch = 1.0f, float gain = 1.0f,
                 bool loop = false) {
    AudioVoice voice;
    voice.clip = std::move(data);
    voice.pitch = pitch;
    voice.gain = gain;
    voice.loop = loop;
    return voice;
}

Samples Mix(std::vector<AudioVoice>& voices, std::size_t frames, int channels, int rate) {
    // Filled with garbage first: the mix must overwrite, not add to, what the buffer held.
    Samples out(frames * static_cast<std::size_t>(channels), 7.0f);
    engine::MixAudio(voices, out, channels, rate);
    return out;
}

struct MixCase {
    std::string name;
    std::vector<AudioVoice> voices;
    std::size_t frames;
    int channels;
    int outputRate;
    Samples expected;
};

class MixAudioTest : public testing::TestWithParam<MixCase> {};

TEST_P(MixAudioTest, RendersTheHandComputedBuffer) {
    MixCase c = GetParam();
    const Samples out = Mix(c.voices, c.frames, c.channels, c.outputRate);
    ASSERT_EQ(out.size(), c.expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_FLOAT_EQ(out[i], c.expected[i]) << "sample " << i;
    }
}

const float k = 0.01f;  // ramp step: sample i holds i / 100

INSTANTIATE_TEST_SUITE_P(
    Cases, MixAudioTest,
    testing::Values(
        // Volume 0.5 through a group at 0.5 reaches the mixer as a gain of 0.25.
        MixCase{"ConstantClipAtQuarterGainOnBothChannels",
                {Voice(Data(Samples(8, 1.0f), 1, 100), 1.0f, 0.25f)},
                3,
                2,
                100,
                {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}},
        MixCase{"PitchTwoReadsEverySecondSample",
                {Voice(Data(Ramp(16, k), 1, 100), 2.0f)},
                4,
                1,
                100,
                {0.0f, 2 * k, 4 * k, 6 * k}},
        // A clip at half the output rate advances half a frame per output frame.
        MixCase{"LowerClipRateInterpolatesBetweenSamples",
                {Voice(Data(Ramp(16, k), 1, 50), 1.0f)},
                4,
                1,
                100,
                {0.0f, 0.5f * k, k, 1.5f * k}},
        MixCase{"StereoClipKeepsItsChannelsApart",
                {Voice(Data({0.1f, -0.2f, 0.3f, -0.4f, 0.5f, -0.6f}, 2, 100), 1.0f, 0.5f)},
                2,
                2,
                100,
                {0.05f, -0.1f, 0.15f, -0.2f}},
        MixCase{"StereoClipIntoMonoOutputIsTheMean",
                {Voice(Data({0.2f, 0.4f, 0.6f, 0.0f}, 2, 100))},
                2,
                1,
                100,
                {0.3f, 0.3f}},
        MixCase{
            "VoicesAddAndTheSumIsClipped",
            {Voice(Data({0.3f, 0.8f, -0.8f}, 1, 100)), Voice(Data({0.3f, 0.8f, -0.8f}, 1, 100))},
            3,
            1,
            100,
            {0.6f, 1.0f, -1.0f}},
        // The end of a non-looping clip is silence; the last frame is held, not faded out.
        MixCase{"NonLoopingVoiceEndsInSilence",
                {Voice(Data({0.1f, 0.2f, 0.3f}, 1, 100), 0.5f)},
                8,
                1,
                100,
                {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.3f, 0.0f, 0.0f}},
        MixCase{"LoopingVoiceGoesOnFromTheStart",
                {Voice(Data({0.1f, 0.2f, 0.3f}, 1, 100), 1.0f, 1.0f, true)},
                7,
                1,
                100,
                {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}},
        // A step longer than the clip lands where its remainder takes it: 4 frames of a 3-frame
        // loop is 1 frame on.
        MixCase{"StepBeyondTheClipWrapsWhenLooping",
                {Voice(Data({0.1f, 0.2f, 0.3f}, 1, 100), 4.0f, 1.0f, true)},
                4,
                1,
                100,
                {0.1f, 0.2f, 0.3f, 0.1f}},
        MixCase{"NoVoicesIsSilence", {}, 2, 2, 48000, {0.0f, 0.0f, 0.0f, 0.0f}},
        MixCase{"UnsupportedChannelCountIsSilence",
                {Voice(Data(Samples(8, 1.0f), 1, 100))},
                2,
                3,
                100,
                {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}),
    testing_support::CaseName{});

TEST(MixAudio, PositionCarriesOverFromOneBufferToTheNext) {
    std::vector<AudioVoice> voices{Voice(Data(Ramp(16, k), 1, 100), 2.0f)};
    Mix(voices, 3, 1, 100);
    EXPECT_DOUBLE_EQ(voices[0].position, 6.0);
    const Samples next = Mix(voices, 2, 1, 100);
    EXPECT_FLOAT_EQ(next[0], 6 * k);
    EXPECT_FLOAT_EQ(next[1], 8 * k);
    EXPECT_FALSE(voices[0].finished);
}

TEST(MixAudio, NonLoopingVoicePastItsEndIsMarkedFinishedAndStaysSilent) {
    std::vector<AudioVoice> voices{Voice(Data({0.5f, 0.5f}, 1, 100))};
    Mix(voices, 4, 1, 100);
    EXPECT_TRUE(voices[0].finished);
    voices[0].position = 0.0;  // a finished voice does not come back by itself
    EXPECT_EQ(Mix(voices, 2, 1, 100), (Samples{0.0f, 0.0f}));
}

}  // namespace
