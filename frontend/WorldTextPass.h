#pragma once

#include <cstddef>
#include <vector>

#include "frontend/DrawPass.h"
#include "frontend/TextTextures.h"

namespace engine {
class WorldText;
}

namespace frontend {

/// Draws the texts placed in the game world (engine::WorldText) through the main camera, over
/// the 3D scene and under the canvases: each on its object's local x-y plane (x right, y up),
/// its lines (broken only at line feeds) centred on the object's origin, at its font size in
/// local units, in its colour and its colour tags. It is read from the front, as the camera
/// sees it when looking along the object's forward. A text reaching behind the camera's near
/// plane is left out; texts are not hidden behind the scene's shapes. Without a main camera
/// nothing is drawn.
class WorldTextPass final : public DrawPass {
public:
    /// Draws with `texts`, which must outlive the pass.
    explicit WorldTextPass(TextTextures& texts) : texts_(texts) {}

    void Draw(engine::World& world, RenderTarget& target) override;

private:
    void ReportFailure(engine::World& world);

    TextTextures& texts_;
    std::vector<engine::WorldText*> worldTexts_;
    std::vector<std::size_t> lineStarts_;
    bool failureReported_ = false;
};

}  // namespace frontend
