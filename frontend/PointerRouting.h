#pragma once

#include "frontend/PointerInput.h"

namespace engine {
class PointerInput;
class World;
}  // namespace engine

namespace frontend {

/// The window's mouse and touch input as the engine's pointer routing
/// (engine/ui/PointerInput.h): each call is queued there, with its pointer id and screen
/// position, for the next frame's input phase to deliver.
class PointerRouting final : public PointerInput {
public:
    /// Routes to `world`'s pointer input module (made here if it was not yet); the World must
    /// outlive this object.
    explicit PointerRouting(engine::World& world);

    void PointerDown(int pointerId, engine::Vector2 position) override;
    void PointerMove(int pointerId, engine::Vector2 position) override;
    void PointerUp(int pointerId, engine::Vector2 position) override;

private:
    engine::PointerInput& pointers_;
};

}  // namespace frontend
