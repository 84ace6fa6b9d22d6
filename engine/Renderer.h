#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Geometry.h"
#include "engine/render/RenderFace.h"
#include "engine/ui/Color.h"

namespace engine {

/// Base of every component that draws something in the world (boxes, flat quads, road strips):
/// what culling, visibility tests and the front end's scene drawing need to know of it. A
/// renderer draws only while it is active, enabled and visible, and only the part of it inside
/// the main camera's view. Shapes are flat-coloured and opaque unless the colour's alpha is
/// below 1.
///
/// Drawing order (painter's order, since the scene is drawn without a depth buffer): renderers
/// with a lower sorting order are drawn first; among equal sorting orders the renderer whose
/// bounding box centre is farther from the camera is drawn first. Shapes lying on the ground
/// (the ground itself, roads) take a lower sorting order than what stands on them, because two
/// shapes in one plane have no depth order of their own.
class Renderer : public Component {
public:
    /// The axis-aligned box in world units that holds everything the renderer draws, for the
    /// placement its transform has now.
    virtual Bounds WorldBounds() const = 0;
    /// Appends the renderer's surface as world-space faces, for the placement its transform has
    /// now (the base draws nothing). Called by the front end once per frame and renderer.
    virtual void AppendFaces(std::vector<RenderFace>& /*faces*/) const {}

    /// The fill colour of every face, before shading by face direction.
    const Color& GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// False hides the renderer without disabling it (its other behaviour goes on).
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    /// Renderers with a lower value are drawn first (under the others); 0 by default.
    int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }

    void VisitFields(FieldVisitor& visitor) override {
        Component::VisitFields(visitor);
        visitor.Field("color", color_);
        visitor.Field("visible", visible_);
        visitor.Field("sortingOrder", sortingOrder_);
    }

private:
    Color color_ = Color::White();
    bool visible_ = true;
    int32_t sortingOrder_ = 0;
};

}  // namespace engine
