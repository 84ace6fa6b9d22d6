#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// Placement of a scene object: its parent, its ordered children and its local position,
/// rotation and scale. Every scene object has exactly one, made with the object. Positions are in
/// world units. A point of a child reaches its parent's space by scale, then rotation, then
/// translation; world placement composes that up the chain of parents.
///
/// A derived transform (the UI's RectTransform) may work out its local placement from other
/// settings: the local position, rotation and scale are read, and the position written,
/// through virtual accessors, which every world computation here uses too.
class Transform : public Component {
public:
    /// The parent, or nullptr for a root object.
    Transform* Parent() const { return parent_; }
    /// Moves this object under `parent` (nullptr makes it a root), as the last child. With
    /// keepWorldPosition the world position, rotation and scale stay and the local ones are
    /// recomputed.
    void SetParent(Transform* parent, bool keepWorldPosition = true);

    std::size_t ChildCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const { return *children_[index]; }
    /// Position among the parent's children (or among the roots).
    std::size_t SiblingIndex() const;
    /// Moves this object to `index` among its siblings (clamped to the last place).
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    /// World position.
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    /// Rotation relative to the parent.
    virtual Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation.Normalized(); }
    /// World rotation: the parents' rotations composed with the local one.
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    /// Local rotation as Euler angles in degrees (see Quaternion::Euler for the order).
    Vector3 LocalEulerAngles() const { return LocalRotation().EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    /// Scale relative to the parent, per axis; (1, 1, 1) by default.
    virtual Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    /// The product of the local scales up the chain (exact unless a rotated parent scales
    /// its axes differently, which skews and has no per-axis answer).
    Vector3 LossyScale() const;

    /// A point of this object's local space in world space.
    Vector3 TransformPoint(Vector3 localPoint) const;
    /// TransformPoint on every point, in place, with the chain of parents walked once for all
    /// of them (renderers place their corners this way every frame).
    void TransformPoints(std::span<Vector3> points) const;
    /// A world point in this object's local space (a zero scale axis maps to 0).
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    /// A local direction in world space: rotation only, no scale.
    Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
    /// The object's local axes in world space.
    Vector3 Forward() const { return TransformDirection(Vector3::Forward()); }
    Vector3 Right() const { return TransformDirection(Vector3::Right()); }
    Vector3 Up() const { return TransformDirection(Vector3::Up()); }

    /// The direct child whose object is named `name` (the first in child order), or nullptr.
    Transform* Find(std::string_view name) const;

    /// True when `other` is this transform or one of its ancestors.
    bool IsChildOf(const Transform& other) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    friend class World;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
