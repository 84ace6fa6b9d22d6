// The audio device's callback: 32 playing sources rendered into 1,024 stereo frames at 48 kHz.
// The goal is under 1% of one core, that is under 1% of the buffer's own real-time length
// (21.3 ms), with no allocation per call. The second benchmark is the main thread's side: a
// frame with the same 32 sources playing, which advances them and publishes the snapshot.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"

namespace {

using trelk::bench::AllocationCount;

constexpr int kSources = 32;
constexpr int kOutputRate = 48000;
constexpr std::size_t kFrames = 1024;
constexpr double kBufferSeconds = static_cast<double>(kFrames) / kOutputRate;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A World with 32 looping sources of two-second stereo clips, at slightly different pitches
// so every voice is resampled, routed through two levels of mixer groups.
struct Scene {
    Scene() {
        auto& mixer = world.CreateAsset<engine::AudioMixer>("Mixer");
        engine::AudioMixerGroup& effects =
            mixer.CreateGroup("Effects", &mixer.CreateGroup("Master"));
        effects.SetVolume(0.5f);
        for (int i = 0; i < kSources; ++i) {
            auto& clip = world.CreateAsset<engine::AudioClip>("Clip");
            std::vector<float> samples(2 * 96000);
            for (std::size_t s = 0; s < samples.size(); ++s) {
                samples[s] =
                    0.1f * std::sin(static_cast<float>(s) * 0.01f * static_cast<float>(i + 1));
            }
            clip.SetData(std::move(samples), 2, i % 2 == 0 ? 48000 : 44100);
            auto& source = world.CreateSceneObject("Source").AddComponent<engine::AudioSource>();
            source.SetClip(&clip);
            source.SetLoop(true);
            source.SetVolume(0.5f);
            source.SetPitch(0.9f + 0.2f * static_cast<float>(i) / kSources);
            source.SetOutputAudioMixerGroup(&effects);
            source.Play();
        }
        world.Step(1.0 / 60.0);  // publishes the first snapshot
    }
    engine::World world;
};

void BM_AudioRender_32Sources_1024StereoFrames(benchmark::State& state) {
    Scene scene;
    engine::AudioStream& stream = scene.world.GetModule<engine::AudioPlayback>().Stream();
    std::vector<float> out(kFrames * 2);
    stream.Render(out, 2, kOutputRate);  // takes the snapshot, outside the timing

    const uint64_t before = AllocationCount();
    const double cpuBefore = ThreadCpuSeconds();
    for (auto _ : state) {
        stream.Render(out, 2, kOutputRate);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    const double cpuSeconds = ThreadCpuSeconds() - cpuBefore;
    const uint64_t allocations = AllocationCount() - before;
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // CPU time per call over the buffer's length: the share of one core the device needs.
    const auto calls = static_cast<double>(state.iterations());
    state.counters["core_percent"] = 100.0 * cpuSeconds / (calls * kBufferSeconds);
}

void BM_WorldStep_32PlayingSources(benchmark::State& state) {
    Scene scene;
    scene.world.Step(1.0 / 60.0);  // the buffers have their size from here on
    const uint64_t before = AllocationCount();
    for (auto _ : state) scene.world.Step(1.0 / 60.0);
    const uint64_t allocations = AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (scene.world.GetModule<engine::AudioPlayback>().PlayingCount() != kSources) {
        state.SkipWithError("a looping source stopped");
    }
}

BENCHMARK(BM_AudioRender_32Sources_1024StereoFrames);
BENCHMARK(BM_WorldStep_32PlayingSources);

}  // namespace
