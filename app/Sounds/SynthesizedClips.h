#pragma once

#include <vector>

namespace app {

/// The game's sound effects, made in code as mono float samples in [-1, 1] at `sampleRate`
/// frames per second, so the game ships no sound files. Each is short and fades in and out, so
/// none clicks when it starts or ends.
struct SynthesizedClips {
    /// A rising engine note with a little rumble: a car starts driving (0.7 s).
    static std::vector<float> EngineStart(int sampleRate);
    /// A burst of noise falling away with a low thud: a collision (0.6 s).
    static std::vector<float> Crash(int sampleRate);
    /// Two bright notes, the second higher: a car finished its laps (0.45 s).
    static std::vector<float> Finish(int sampleRate);
    /// A short soft tick: a button was pressed (0.06 s).
    static std::vector<float> Button(int sampleRate);
    /// A rising major arpeggio that rings out: the level is complete (1.2 s).
    static std::vector<float> LevelComplete(int sampleRate);
};

}  // namespace app
