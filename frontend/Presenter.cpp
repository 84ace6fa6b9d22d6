/*
 * Draws a World's frame once per Present phase, and only while a target is attached. SetTarget is
 * the hinge: it drops textures tied to the previous renderer, passes the new size to the World and
 * triggers the single attempt to install font metrics. AttachedTarget wraps that call in a scope.
 */
#include "frontend/Presenter.h"

#include <memory>
#include <string>

#include "engine/World.h"
#include "engine/ui/Fonts.h"
#include "frontend/TrueTypeMetrics.h"

namespace frontend {

// The same font file feeds the drawn glyphs here and the metrics in InstallFontMetrics, so
// measured and drawn text agree.
Presenter::Presenter(engine::World& world) : WorldModule(world), texts_(kDefaultFontFile) {}

Presenter::~Presenter() {
    // A target still attached is still alive (it must be detached before it goes): its
    // renderer frees nothing twice if the textures go first.
    if (target_ != nullptr) SetTarget(nullptr);
}

// Attaching the current target again keeps its textures but still refreshes the World's screen
// size.
void Presenter::SetTarget(RenderTarget* target) {
    if (target != target_) {
        // Textures belong to the old target's renderer.
        texts_.Release();
        sprites_.ReleaseTextures();
    }
    target_ = target;
    if (target_ == nullptr) return;
    GetWorld().SetScreenSize(target_->Width(), target_->Height());
    InstallFontMetrics();
}

void Presenter::SetContentFolder(std::filesystem::path folder) {
    sprites_.SetContentFolder(std::move(folder));
}

void Presenter::InstallFontMetrics() {
    if (metricsInstalled_) return;
    metricsInstalled_ = true;  // tried once, whatever the outcome
    std::string error;
    std::unique_ptr<TrueTypeMetrics> metrics = TrueTypeMetrics::Open(kDefaultFontFile, error);
    if (metrics == nullptr) {
        GetWorld().GetLog().Error("texts keep fixed metrics: " + error);
        return;
    }
    GetWorld().GetModule<engine::Fonts>().SetMetrics(std::move(metrics));
}

void Presenter::DrawFrame() {
    if (target_ == nullptr) return;
    SDL_Renderer& renderer = target_->Renderer();
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(&renderer);
    scene_.Draw(GetWorld(), *target_);
    worldTexts_.Draw(GetWorld(), *target_);
    canvases_.Draw(GetWorld(), *target_);
    // Runs after the passes that were given texts_ have drawn.
    texts_.EndFrame();
    target_->Present();
}

void Presenter::OnFramePhase(engine::FramePhase phase) {
    if (phase == engine::FramePhase::Present) DrawFrame();
}

AttachedTarget::AttachedTarget(engine::World& world, RenderTarget& target)
    : presenter_(world.GetModule<Presenter>()) {
    presenter_.SetTarget(&target);
}

// Leaves no target attached; one that was set before this scope is not restored.
AttachedTarget::~AttachedTarget() { presenter_.SetTarget(nullptr); }

}  // namespace frontend
