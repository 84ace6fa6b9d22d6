#pragma once

#include <SDL.h>

#include <filesystem>

#include "engine/WorldModule.h"
#include "frontend/CanvasPass.h"
#include "frontend/RenderTarget.h"
#include "frontend/ScenePass.h"
#include "frontend/SpriteTextures.h"
#include "frontend/TextTextures.h"
#include "frontend/WorldTextPass.h"

namespace frontend {

/// The World's drawing, at the end of every frame (FramePhase::Present, after deferred
/// destroys): clears the target to the background colour, draws the 3D scene, the texts placed
/// in the world, then the UI canvases over them, and presents. A World with no target attached
/// (headless runs, most tests) draws nothing.
///
/// The first target attached also installs the real font's metrics (TrueTypeMetrics over
/// kDefaultFontFile) in the World's engine::Fonts, so from then on the engine's text layout
/// measures what the screen shows; a font that cannot be opened is written to the log once and
/// the fixed metrics stay. Textures made for a target are destroyed when it is detached.
class Presenter final : public engine::WorldModule {
public:
    /// The colour behind everything the scene draws.
    static constexpr SDL_Color kBackground{38, 44, 56, 255};

    explicit Presenter(engine::World& world);
    ~Presenter() override;

    /// Draws every later frame onto `target` and sets the World's screen size to the target's;
    /// nullptr stops drawing. Not owned: detach it (nullptr) before it is destroyed.
    void SetTarget(RenderTarget* target);
    RenderTarget* Target() const { return target_; }

    /// The folder sprites' picture files are read from (see SpriteTextures); the working
    /// folder by default.
    void SetContentFolder(std::filesystem::path folder);

    void OnFramePhase(engine::FramePhase phase) override;

private:
    void DrawFrame();
    void InstallFontMetrics();

    RenderTarget* target_ = nullptr;
    bool metricsInstalled_ = false;
    TextTextures texts_;
    SpriteTextures sprites_;
    ScenePass scene_;
    WorldTextPass worldTexts_{texts_};
    CanvasPass canvases_{texts_, sprites_};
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
