#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Vector2.h"

namespace engine {

/// A flat rectangle centred on its object's position, turned and scaled with its transform,
/// seen from both sides: the ground, a marking, a wall or a sign.
class QuadRenderer : public Renderer {
public:
    /// The local axis the rectangle faces (its normal); it lies in the plane of the other two.
    enum class Facing : int32_t {
        /// Lies on the object's local ground plane (x and z): the ground, markings.
        Up = 0,
        /// Stands in the local x-y plane, facing along z: walls, signs.
        Forward = 1,
        /// Stands in the local z-y plane, facing along x.
        Right = 2,
    };

    /// Width and length in local units: along x then z when facing up, x then y when facing
    /// forward, z then y when facing right. (1, 1) by default.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Facing GetFacing() const { return facing_; }
    void SetFacing(Facing facing) { facing_ = facing; }

    /// The four corners in world space, in order around the rectangle.
    std::array<Vector3, 4> WorldCorners() const;

    Bounds WorldBounds() const override;
    void AppendFaces(std::vector<RenderFace>& faces) const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    Vector2 size_{1.0f, 1.0f};
    Facing facing_ = Facing::Up;
};

}  // namespace engine
