/*
 * Builds a rectangle's four world corners from its size and facing, and derives both its bounds
 * and its single two-sided face from them. Nothing is cached: each query computes the corners
 * again, so a changed size, facing or transform shows in the next call.
 */
#include "engine/render/QuadRenderer.h"

#include "engine/Transform.h"
#include "engine/render/ShapeGeometry.h"

namespace engine {

std::array<Vector3, 4> QuadRenderer::WorldCorners() const {
    const float u = size_.x * 0.5f;
    const float v = size_.y * 0.5f;
    // Half-size steps around the rectangle in its own two axes.
    static constexpr std::array<Vector2, 4> kSteps{Vector2{-1.0f, -1.0f}, Vector2{1.0f, -1.0f},
                                                   Vector2{1.0f, 1.0f}, Vector2{-1.0f, 1.0f}};
    std::array<Vector3, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float a = kSteps[i].x * u;
        const float b = kSteps[i].y * v;
        // The width runs along a and the length along b: with size (4, 2) facing Right, corner 0
        // is (0, -1, -2) before the transform is applied.
        switch (facing_) {
            case Facing::Forward:
                corners[i] = {a, b, 0.0f};
                break;
            case Facing::Right:
                corners[i] = {0.0f, b, a};
                break;
            case Facing::Up:
            default:
                corners[i] = {a, 0.0f, b};
                break;  // a stored value outside the list lies flat
        }
    }
    GetTransform().TransformPoints(corners);
    return corners;
}

Bounds QuadRenderer::WorldBounds() const {
    const std::array<Vector3, 4> corners = WorldCorners();
    return BoundsOfPoints(corners.data(), corners.size());
}

void QuadRenderer::AppendFaces(std::vector<RenderFace>& faces) const {
    RenderFace face;
    face.cornerCount = 4;
    const std::array<Vector3, 4> corners = WorldCorners();
    for (std::size_t k = 0; k < 4; ++k) face.corners[k] = corners[k];
    // Needs the corners and cornerCount filled first. The direction follows the corner order and
    // is not turned towards the facing axis.
    face.normal = FaceNormal(face);
    if (face.normal == Vector3::Zero()) return;  // no area: nothing to see
    face.twoSided = true;
    faces.push_back(face);
}

void QuadRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    visitor.Field("size", size_);
    visitor.Field("facing", facing_);
}

}  // namespace engine
