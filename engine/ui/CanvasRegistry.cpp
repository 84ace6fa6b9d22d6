#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

void CanvasRegistry::Add(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
    }
}

void CanvasRegistry::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

void CanvasRegistry::DrawOrder(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* canvas : canvases_) {
        if (canvas->IsRootCanvas()) out.push_back(canvas);
    }
    // Stable, so equal keys keep the order of enabling.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->EventCamera() == nullptr;
        const bool bOverlay = b->EventCamera() == nullptr;
        if (aOverlay != bOverlay) return bOverlay;
        return a->SortingOrder() < b->SortingOrder();
    });
}

}  // namespace engine
