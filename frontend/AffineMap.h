#pragma once

#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace frontend {

/// Where an object's local space lies in world space: the image of its origin and of its three
/// unit axes (scale and rotation folded in). Composed down a hierarchy once per object, it
/// places every object of a tree at the cost of one step each, where the transforms' own world
/// queries walk up to the root every time.
struct AffineMap {
    engine::Vector3 origin;
    engine::Vector3 x{1.0f, 0.0f, 0.0f};
    engine::Vector3 y{0.0f, 1.0f, 0.0f};
    engine::Vector3 z{0.0f, 0.0f, 1.0f};

    /// The world point of a local point.
    engine::Vector3 Apply(engine::Vector3 p) const { return origin + x * p.x + y * p.y + z * p.z; }
    /// The world offset of a local offset.
    engine::Vector3 ApplyOffset(engine::Vector3 v) const { return x * v.x + y * v.y + z * v.z; }

    /// The map of a child placed in this space at local `position`, turned by `rotation` and
    /// scaled by `scale` (scale first, then rotation, then position, as Transform composes).
    AffineMap Child(engine::Vector3 position, engine::Quaternion rotation,
                    engine::Vector3 scale) const {
        return {Apply(position), ApplyOffset(rotation * engine::Vector3{scale.x, 0.0f, 0.0f}),
                ApplyOffset(rotation * engine::Vector3{0.0f, scale.y, 0.0f}),
                ApplyOffset(rotation * engine::Vector3{0.0f, 0.0f, scale.z})};
    }

    /// The map of a transform's local space, read through its world queries.
    static AffineMap Of(const engine::Transform& transform) {
        const engine::Vector3 origin = transform.TransformPoint(engine::Vector3::Zero());
        return {origin, transform.TransformPoint({1.0f, 0.0f, 0.0f}) - origin,
                transform.TransformPoint({0.0f, 1.0f, 0.0f}) - origin,
                transform.TransformPoint({0.0f, 0.0f, 1.0f}) - origin};
    }
};

}  // namespace frontend
