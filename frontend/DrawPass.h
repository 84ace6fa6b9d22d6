#pragma once

#include "frontend/RenderTarget.h"

namespace engine {
class World;
}

namespace frontend {

/// One layer of the frame, drawn over the layers before it: the 3D scene first, then each UI
/// canvas in its sort order.
class DrawPass {
public:
    virtual ~DrawPass() = default;
    /// Draws the World's current state onto `target`, whose size is the World's screen size.
    /// Called once per frame on the main thread.
    virtual void Draw(engine::World& world, RenderTarget& target) = 0;
};

}  // namespace frontend
