#include "engine/render/BoxRenderer.h"

#include "engine/Transform.h"
#include "engine/render/ShapeGeometry.h"

namespace engine {

std::array<Vector3, 8> BoxRenderer::WorldCorners() const {
    const Vector3 half = size_ * 0.5f;
    std::array<Vector3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {(i & 1) != 0 ? half.x : -half.x, (i & 2) != 0 ? half.y : -half.y,
                      (i & 4) != 0 ? half.z : -half.z};
    }
    GetTransform().TransformPoints(corners);
    return corners;
}

Bounds BoxRenderer::WorldBounds() const {
    const std::array<Vector3, 8> corners = WorldCorners();
    return BoundsOfPoints(corners.data(), corners.size());
}

void BoxRenderer::AppendFaces(std::vector<RenderFace>& faces) const {
    // Each face as corner indices in order around it: -x, +x, -y, +y, -z, +z.
    static constexpr std::array<std::array<std::size_t, 4>, 6> kFaces{{
        {0, 2, 6, 4},
        {1, 3, 7, 5},
        {0, 1, 5, 4},
        {2, 3, 7, 6},
        {0, 1, 3, 2},
        {4, 5, 7, 6},
    }};
    const std::array<Vector3, 8> corners = WorldCorners();
    const Vector3 centre = GetTransform().Position();
    for (const auto& indices : kFaces) {
        RenderFace face;
        face.cornerCount = 4;
        for (std::size_t k = 0; k < 4; ++k) face.corners[k] = corners[indices[k]];
        // The normal from the corners rather than from the rotation, so that a mirroring or
        // skewing scale up the hierarchy still gives the face's true direction; it is turned to
        // point away from the centre, whatever the corners' winding became.
        Vector3 normal = FaceNormal(face);
        const Vector3 faceCentre = (face.corners[0] + face.corners[2]) * 0.5f;
        if (Vector3::Dot(normal, faceCentre - centre) < 0.0f) normal = -normal;
        if (normal == Vector3::Zero()) continue;  // a box flat along this axis has no face here
        face.normal = normal;
        faces.push_back(face);
    }
}

void BoxRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    visitor.Field("size", size_);
}

}  // namespace engine
