#pragma once

namespace engine {

class World;

/// The points of a frame at which modules run, in frame order (World.h gives the whole order).
enum class FramePhase {
    /// First: pointer input queued since the last frame is delivered.
    Input,
    /// Second: the fixed physics steps due by now.
    Physics,
    /// After the scheduler's steps: tweens advance.
    Animation,
    /// Last, after deferred destroys: the front end draws, audio takes its snapshot.
    Present,
};

/// A part of the engine with one instance per World that runs at fixed points of every frame
/// (pointer input, physics, tweens, audio, drawing). Made on first use by World::GetModule and
/// destroyed with its World after the scene and the assets have ended, newest first.
class WorldModule {
public:
    explicit WorldModule(World& world) : world_(world) {}
    WorldModule(const WorldModule&) = delete;
    WorldModule& operator=(const WorldModule&) = delete;
    virtual ~WorldModule() = default;

    /// Runs at each phase of every frame, modules in the order they were made.
    virtual void OnFramePhase(FramePhase /*phase*/) {}

    World& GetWorld() const { return world_; }

private:
    World& world_;
};

}  // namespace engine
