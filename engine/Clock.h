#pragma once

#include <cstdint>

namespace engine {

/// A due time within this many seconds of now counts as reached. Hand-stepped clocks add up
/// fractions such as 1/60 that binary floating point cannot hold exactly, and delays given as
/// 32-bit floats (0.1f) differ from their decimal value by about 1e-9 s.
inline constexpr double kTimeTolerance = 1e-6;

/// The World's clock. Times are in seconds; the program advances it by real elapsed time, tests
/// advance it by hand (for example 60 steps of 1/60 s) so every delay is exact and fast.
class Clock {
public:
    /// Scaled seconds since the World began.
    double Time() const { return time_; }
    /// Real seconds since the World began, whatever the time scale.
    double UnscaledTime() const { return unscaledTime_; }
    /// Scaled seconds of the current frame.
    double DeltaTime() const { return deltaTime_; }
    /// Real seconds of the current frame.
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Factor from real to scaled time; 0 pauses scaled time. Negative values are taken as 0.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    /// Frames per second the program's loop aims at; 0 or less means as fast as it can.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    /// Number of frames completed.
    uint64_t FrameCount() const { return frameCount_; }

    /// Starts a frame lasting `unscaledSeconds` of real time (negative counts as 0).
    void BeginFrame(double unscaledSeconds) {
        if (unscaledSeconds < 0.0) unscaledSeconds = 0.0;
        unscaledDeltaTime_ = unscaledSeconds;
        deltaTime_ = unscaledSeconds * timeScale_;
        unscaledTime_ += unscaledSeconds;
        time_ += deltaTime_;
    }
    void EndFrame() { ++frameCount_; }

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = -1;
    uint64_t frameCount_ = 0;
};

}  // namespace engine
