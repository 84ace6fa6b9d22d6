#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace engine {

/// Base of every component that draws something in the world (meshes, sprites, world-space
/// texts): what culling and visibility tests need to know of it.
class Renderer : public Component {
public:
    /// The axis-aligned box in world units that holds everything the renderer draws, for the
    /// placement its transform has now.
    virtual Bounds WorldBounds() const = 0;
};

}  // namespace engine
