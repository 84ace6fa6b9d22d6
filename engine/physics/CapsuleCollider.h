#pragma once

#include "engine/FieldVisitor.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule collider standing along its object's local y axis: a cylinder with a half sphere
/// at each end.
class CapsuleCollider : public Collider {
public:
    /// Radius of the cylinder and the caps, in the object's local units; 0.5 by default.
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    /// Full height, caps included, in the object's local units; 2 by default. A height below
    /// twice the radius gives a sphere.
    float Height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        ShapeChanged();
    }

    ColliderShape Shape() const override {
        ColliderShape shape;
        shape.kind = ColliderShape::Kind::Capsule;
        shape.radius = radius_;
        shape.height = height_;
        return shape;
    }

    void VisitFields(FieldVisitor& visitor) override {
        Collider::VisitFields(visitor);
        visitor.Field("radius", radius_);
        visitor.Field("height", height_);
    }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
