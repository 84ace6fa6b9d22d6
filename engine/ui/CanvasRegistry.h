#pragma once

#include <vector>

#include "engine/WorldModule.h"

namespace engine {

class Canvas;

/// The World's list of canvases that are enabled and active, kept by the canvases themselves
/// (listed in OnEnable, removed in OnDisable), so drawing and pointer routing never search the
/// scene.
class CanvasRegistry final : public WorldModule {
public:
    using WorldModule::WorldModule;

    /// Enabled, active canvases in the order they were enabled.
    const std::vector<Canvas*>& Canvases() const { return canvases_; }
    /// Fills `out` with the root canvases in drawing order, back to front: camera-mode canvases
    /// with a camera first, then overlays (always drawn over the scene); within each, by sorting
    /// order, ties in the order they were enabled. Pointer routing reads it front to back.
    void DrawOrder(std::vector<Canvas*>& out) const;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

private:
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
