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
    auto before = [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->EventCamera() == nullptr;
        const bool bOverlay = b->EventCamera() == nullptr;
        if (aOverlay != bOverlay) return bOverlay;
        return a->SortingOrder() < b->SortingOrder();
    };
    // An insertion sort: stable, so equal keys keep the order of enabling, and unlike
    // std::stable_sort it needs no buffer, for a list that is short and sorted again for every
    // frame drawn and every pointer event.
    for (std::size_t i = 1; i < out.size(); ++i) {
        Canvas* canvas = out[i];
        std::size_t j = i;
        for (; j > 0 && before(canvas, out[j - 1]); --j) out[j] = out[j - 1];
        out[j] = canvas;
    }
}

}  // namespace engine
