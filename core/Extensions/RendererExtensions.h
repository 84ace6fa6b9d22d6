#pragma once

#include "engine/Camera.h"
#include "engine/Geometry.h"
#include "engine/Renderer.h"

/// Helpers on renderers, called with the renderer first.
class RendererExtensions {
public:
    /// True when the renderer's world bounding box is at least partly inside the camera's view
    /// frustum, by the six-plane box test (TestPlanesAABB).
    static bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera) {
        return engine::TestPlanesAABB(camera.FrustumPlanes(), renderer.WorldBounds());
    }
};
