#pragma once

#include "engine/FieldVisitor.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere collider.
class SphereCollider : public Collider {
public:
    /// Radius in the object's local units; 0.5 by default. A negative radius counts as positive.
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

    ColliderShape Shape() const override {
        ColliderShape shape;
        shape.kind = ColliderShape::Kind::Sphere;
        shape.radius = radius_;
        return shape;
    }

    void VisitFields(FieldVisitor& visitor) override {
        Collider::VisitFields(visitor);
        visitor.Field("radius", radius_);
    }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
