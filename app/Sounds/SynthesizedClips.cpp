#include "app/Sounds/SynthesizedClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace app {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// `length` seconds of samples at `sampleRate`, each `sample(t)` at its time t in seconds, in
// order from the first (so a sample function may carry state from one sample to the next).
template <class Sample>
std::vector<float> Render(double length, int sampleRate, Sample&& sample) {
    std::vector<float> out(
        static_cast<std::size_t>(std::max(0.0, length) * std::max(sampleRate, 1)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(sample(static_cast<double>(i) / sampleRate));
    }
    return out;
}

// Linear ramps over the first and last `edge` seconds, so a clip never starts or stops on a
// jump of its waveform.
double Edges(double t, double length, double edge) {
    return std::clamp(std::min(t / edge, (length - t) / edge), 0.0, 1.0);
}

// A small deterministic noise source (the same clip on every run).
class Noise {
public:
    double Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
    }

private:
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// A bell-like note: a sine with one soft overtone and an exponential decay.
double Bell(double t, double frequency, double decay) {
    if (t < 0.0) return 0.0;
    const double envelope = std::exp(-t * decay) * std::min(1.0, t / 0.005);
    return envelope *
           (std::sin(kTwoPi * frequency * t) + 0.3 * std::sin(kTwoPi * 2.0 * frequency * t));
}

}  // namespace

std::vector<float> SynthesizedClips::EngineStart(int sampleRate) {
    const double length = 0.7;
    Noise noise;
    double phase = 0.0;
    return Render(length, sampleRate, [&](double t) {
        // The engine's note climbs from 55 Hz to 140 Hz as it revs up.
        const double frequency = 55.0 + 85.0 * std::pow(t / length, 0.7);
        phase += frequency / sampleRate;
        const double saw = 2.0 * (phase - std::floor(phase + 0.5));
        const double value = 0.55 * saw + 0.15 * noise.Next();
        return value * Edges(t, length, 0.03) * 0.8;
    });
}

std::vector<float> SynthesizedClips::Crash(int sampleRate) {
    const double length = 0.6;
    Noise noise;
    double low = 0.0;
    return Render(length, sampleRate, [&](double t) {
        // Low-passed noise for the crunch, a falling sine for the thud.
        low += (noise.Next() - low) * 0.25;
        const double crunch = low * std::exp(-t * 7.0) * 1.6;
        const double thud = std::sin(kTwoPi * (90.0 - 50.0 * t) * t) * std::exp(-t * 10.0);
        return std::clamp((crunch + 0.7 * thud) * Edges(t, length, 0.004), -1.0, 1.0) * 0.9;
    });
}

std::vector<float> SynthesizedClips::Finish(int sampleRate) {
    const double length = 0.45;
    return Render(length, sampleRate, [&](double t) {
        const double value = Bell(t, 784.0, 9.0) + Bell(t - 0.12, 1046.5, 8.0);  // G5, then C6
        return 0.35 * value * Edges(t, length, 0.01);
    });
}

std::vector<float> SynthesizedClips::Button(int sampleRate) {
    const double length = 0.06;
    return Render(length, sampleRate, [&](double t) {
        const double value = std::sin(kTwoPi * 1400.0 * t) * std::exp(-t * 70.0);
        return 0.4 * value * Edges(t, length, 0.002);
    });
}

std::vector<float> SynthesizedClips::LevelComplete(int sampleRate) {
    const double length = 1.2;
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};  // C5 E5 G5 C6
    return Render(length, sampleRate, [&](double t) {
        double value = 0.0;
        for (int n = 0; n < 4; ++n) value += Bell(t - 0.11 * n, notes[n], n == 3 ? 3.0 : 6.0);
        return 0.25 * value * Edges(t, length, 0.02);
    });
}

}  // namespace app
