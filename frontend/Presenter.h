#pragma once

#include <SDL.h>

#include "engine/WorldModule.h"
#include "frontend/RenderTarget.h"
#include "frontend/ScenePass.h"

namespace frontend {

/// The World's drawing, at the end of every frame (FramePhase::Present, after deferred
/// destroys): clears the target to the background colour, draws the 3D scene, then the UI
/// canvases over it, and presents. A World with no target attached (headless runs, most tests)
/// draws nothing.
class Presenter final : public engine::WorldModule {
public:
    /// The colour behind everything the scene draws.
    static constexpr SDL_Color kBackground{38, 44, 56, 255};

    explicit Presenter(engine::World& world) : WorldModule(world) {}

    /// Draws every later frame onto `target` and sets the World's screen size to the target's;
    /// nullptr stops drawing. Not owned: detach it (nullptr) before it is destroyed.
    void SetTarget(RenderTarget* target);
    RenderTarget* Target() const { return target_; }

    void OnFramePhase(engine::FramePhase phase) override;

private:
    void DrawFrame();

    RenderTarget* target_ = nullptr;
    ScenePass scene_;
};

/// Attaches a target to a World's presenter for the length of a scope, and detaches it at the
/// end even when the scope is left by an exception.
class AttachedTarget {
public:
    AttachedTarget(engine::World& world, RenderTarget& target);
    AttachedTarget(const AttachedTarget&) = delete;
    AttachedTarget& operator=(const AttachedTarget&) = delete;
    ~AttachedTarget();

private:
    Presenter& presenter_;
};

}  // namespace frontend
