#include "frontend/Presenter.h"

#include "engine/World.h"

namespace frontend {

void Presenter::SetTarget(RenderTarget* target) {
    target_ = target;
    if (target_ != nullptr) GetWorld().SetScreenSize(target_->Width(), target_->Height());
}

void Presenter::DrawFrame() {
    if (target_ == nullptr) return;
    SDL_Renderer& renderer = target_->Renderer();
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(&renderer);
    scene_.Draw(GetWorld(), *target_);
    // The UI canvases draw here, one pass each in their sort order, over the scene.
    target_->Present();
}

void Presenter::OnFramePhase(engine::FramePhase phase) {
    if (phase == engine::FramePhase::Present) DrawFrame();
}

AttachedTarget::AttachedTarget(engine::World& world, RenderTarget& target)
    : presenter_(world.GetModule<Presenter>()) {
    presenter_.SetTarget(&target);
}

AttachedTarget::~AttachedTarget() { presenter_.SetTarget(nullptr); }

}  // namespace frontend
