#pragma once

#include <string>
#include <vector>

#include "engine/World.h"

namespace testing_support {

/// A World for one test, with its log kept in memory and a clock stepped by hand.
class TestWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    TestWorld() { world.GetLog().SetSink(&log); }

    /// Runs `frames` frames of 1/60 s.
    void Frames(int frames = 1) { world.StepFrames(frames, kFrame); }
    /// Runs frames of 1/60 s until at least `seconds` of scaled time have passed.
    void Seconds(double seconds);

    /// Every log line's text, oldest first.
    std::vector<std::string> Lines() const { return log.Texts(); }
    std::vector<std::string> Infos() const { return log.Texts(engine::LogSeverity::Info); }
    std::vector<std::string> Warnings() const { return log.Texts(engine::LogSeverity::Warning); }
    std::vector<std::string> Errors() const { return log.Texts(engine::LogSeverity::Error); }

    engine::MemoryLogSink log;
    engine::World world;
};

}  // namespace testing_support
