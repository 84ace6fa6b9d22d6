#pragma once

#include "engine/FieldVisitor.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A box collider, aligned with its object's local axes.
class BoxCollider : public Collider {
public:
    /// Full size along each local axis, in the object's local units; (1, 1, 1) by default.
    /// Negative components count as positive.
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) {
        size_ = size;
        ShapeChanged();
    }

    ColliderShape Shape() const override {
        ColliderShape shape;
        shape.kind = ColliderShape::Kind::Box;
        shape.size = size_;
        return shape;
    }

    void VisitFields(FieldVisitor& visitor) override {
        Collider::VisitFields(visitor);
        visitor.Field("size", size_);
    }

private:
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
