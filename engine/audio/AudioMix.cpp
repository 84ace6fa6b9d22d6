#include "engine/audio/AudioMix.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// One voice added into `out`, specialised on the clip's and the output's channel counts so the
// inner loop has no per-sample branch on them. Returns the position after the last frame.
template <int ClipChannels, int OutChannels>
double AddVoice(const AudioClipData& data, AudioVoice& voice, double step, float* out,
                std::size_t frames) {
    const float* samples = data.samples.data();
    const std::size_t clipFrames = data.FrameCount();
    const auto length = static_cast<double>(clipFrames);
    const float gain = voice.gain;
    double position = voice.position;
    for (std::size_t f = 0; f < frames; ++f) {
        if (position >= length) {
            if (!voice.loop) {
                voice.finished = true;
                break;
            }
            position = std::fmod(position, length);
        }
        // Through a signed integer: on x86-64 the conversions between double and unsigned
        // integers are slow instruction sequences, and they dominated the mix.
        const auto whole = static_cast<int64_t>(position);
        const auto frac = static_cast<float>(position - static_cast<double>(whole));
        const auto index = static_cast<std::size_t>(whole);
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
        position += step;
    }
    return position;
}

}  // namespace

void MixAudio(std::span<AudioVoice> voices, std::span<float> out, int channels, int outputRate) {
    std::fill(out.begin(), out.end(), 0.0f);
    if ((channels != 1 && channels != 2) || outputRate < 1) return;
    const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
    for (AudioVoice& voice : voices) {
        const AudioClipData* data = voice.clip.get();
        if (data == nullptr || voice.finished) continue;
        if (data->FrameCount() == 0) {
            voice.finished = true;
            continue;
        }
        if (!(voice.position >= 0.0)) voice.position = 0.0;  // also catches NaN
        const double pitch = voice.pitch > 0.0f && std::isfinite(voice.pitch) ? voice.pitch : 0.0;
        const double step = pitch * data->sampleRate / outputRate;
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
