#include "engine/audio/AudioMix.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// Positions inside the loop are fixed point, 32 fraction bits: stepping and splitting into
// frame and fraction are then integer operations, cheaper than the double arithmetic and
// conversions they replace (the whole mix takes a third less time), and exact to 2^-32 of a
// frame.
constexpr int kFractionBits = 32;
constexpr double kFixedOne = 4294967296.0;  // 2^32
constexpr uint64_t kFractionMask = (uint64_t{1} << kFractionBits) - 1;
constexpr float kFractionScale = 1.0f / 4294967296.0f;
// Longer clips (over 12 hours at 48 kHz) are not played: their fixed-point length would not
// leave room for a step in 64 bits.
constexpr std::size_t kMaxClipFrames = std::size_t{1} << 31;

// One voice added into `out`, specialised on the clip's and the output's channel counts so the
// inner loop has no per-sample branch on them. Returns the position after the last frame.
template <int ClipChannels, int OutChannels>
double AddVoice(const AudioClipData& data, AudioVoice& voice, double step, float* out,
                std::size_t frames) {
    const float* samples = data.samples.data();
    const std::size_t clipFrames = data.FrameCount();
    const uint64_t length = static_cast<uint64_t>(clipFrames) << kFractionBits;
    const auto fixedStep = static_cast<uint64_t>(step * kFixedOne);
    const float gain = voice.gain;
    auto position = static_cast<uint64_t>(voice.position * kFixedOne);
    for (std::size_t f = 0; f < frames; ++f) {
        if (position >= length) {
            if (!voice.loop) {
                voice.finished = true;
                break;
            }
            position %= length;
        }
        const auto index = static_cast<std::size_t>(position >> kFractionBits);
        const float frac =
            static_cast<float>(static_cast<uint32_t>(position & kFractionMask)) * kFractionScale;
        // The frame after the last is the first again when looping; otherwise the last frame
        // is held, so the tail is not faded towards silence by the interpolation.
        std::size_t next = index + 1;
        if (next >= clipFrames) next = voice.loop ? 0 : index;
        float left;
        float right;
        if constexpr (ClipChannels == 1) {
            const float a = samples[index];
            left = right = a + (samples[next] - a) * frac;
        } else {
            const float* a = samples + index * 2;
            const float* b = samples + next * 2;
            left = a[0] + (b[0] - a[0]) * frac;
            right = a[1] + (b[1] - a[1]) * frac;
        }
        if constexpr (OutChannels == 1) {
            if constexpr (ClipChannels == 1) {
                out[f] += left * gain;
            } else {
                out[f] += (left + right) * 0.5f * gain;
            }
        } else {
            out[f * 2] += left * gain;
            out[f * 2 + 1] += right * gain;
        }
        position += fixedStep;
    }
    return static_cast<double>(position) / kFixedOne;
}

}  // namespace

void MixAudio(std::span<AudioVoice> voices, std::span<float> out, int channels, int outputRate) {
    std::fill(out.begin(), out.end(), 0.0f);
    if ((channels != 1 && channels != 2) || outputRate < 1) return;
    const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
    for (AudioVoice& voice : voices) {
        const AudioClipData* data = voice.clip.get();
        if (data == nullptr || voice.finished) continue;
        const std::size_t clipFrames = data->FrameCount();
        // Fixed-point positions need the clip's length, and a step, in 63 bits.
        if (clipFrames == 0 || clipFrames > kMaxClipFrames) {
            voice.finished = true;
            continue;
        }
        const auto length = static_cast<double>(clipFrames);
        if (!(voice.position >= 0.0)) voice.position = 0.0;  // also catches NaN
        if (voice.position >= length) {
            if (!voice.loop) {
                voice.finished = true;
                continue;
            }
            voice.position = std::fmod(voice.position, length);
        }
        const double pitch = voice.pitch > 0.0f && std::isfinite(voice.pitch) ? voice.pitch : 0.0;
        double step = pitch * data->sampleRate / outputRate;
        // A step of a whole clip or more: a looping voice lands where the remainder takes it,
        // a non-looping one ends after one frame either way.
        if (step >= length) step = voice.loop ? std::fmod(step, length) : length;
        double& position = voice.position;
        if (data->channels == 1) {
            position = channels == 1 ? AddVoice<1, 1>(*data, voice, step, out.data(), frames)
                                     : AddVoice<1, 2>(*data, voice, step, out.data(), frames);
        } else {
            position = channels == 1 ? AddVoice<2, 1>(*data, voice, step, out.data(), frames)
                                     : AddVoice<2, 2>(*data, voice, step, out.data(), frames);
        }
    }
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace engine
