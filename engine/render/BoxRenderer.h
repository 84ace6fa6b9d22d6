#pragma once

#include <array>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Vector3.h"

namespace engine {

/// A solid box centred on its object's position, turned and scaled with its transform: six
/// one-sided faces, of which the front end draws those facing the camera.
class BoxRenderer : public Renderer {
public:
    /// Edge lengths along the object's local x, y and z axes, in local units; (1, 1, 1) by
    /// default.
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    /// The eight corners in world space; corner i has the positive local x half when bit 0 of i
    /// is set, y for bit 1 and z for bit 2.
    std::array<Vector3, 8> WorldCorners() const;

    Bounds WorldBounds() const override;
    void AppendFaces(std::vector<RenderFace>& faces) const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
