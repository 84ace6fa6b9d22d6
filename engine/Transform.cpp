/*
 * Converts placements between local and world space by walking the chain of parents, and edits the
 * hierarchy that the chain is made of. World values are not cached: they are worked out from the
 * local accessors on each call, so a change to a parent shows at once in its children. Parent
 * links and child lists must agree, with roots kept in the world's own list. Reparenting therefore
 * updates both sides before it restores the world placement and reports a change of activity to
 * the World.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/World.h"

namespace engine {

// The visiting order is part of the contract, because CopySerializedFields matches values by
// position. Parent and children are not visited here, so copying these fields does not move the
// object in the hierarchy.
void Transform::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("localPosition", localPosition_);
    visitor.Field("localRotation", localRotation_);
    visitor.Field("localScale", localScale_);
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    TransformPoints({&p, 1});
    return p;
}

void Transform::TransformPoints(std::span<Vector3> points) const {
    // Level by level, each placement read once; every point gets the same arithmetic as alone.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        const Vector3 position = t->LocalPosition();
        const Quaternion rotation = t->LocalRotation();
        const Vector3 scale = t->LocalScale();
        // Scale, then rotation, then translation. With scale 2, no rotation and position (1, 0,
        // 0), the point (3, 0, 0) becomes (7, 0, 0) in the parent's space.
        for (Vector3& p : points) p = position + rotation * Vector3::Scale(scale, p);
    }
}

namespace {
// A zero scale has flattened the axis and cannot be undone, so it gives 0 instead of an infinity
// that would spread through later results.
float InverseScale(float s) { return s != 0.0f ? 1.0f / s : 0.0f; }
}  // namespace

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // The recursion undoes the outermost ancestor first, the reverse of TransformPoints. In the
    // example there, (7, 0, 0) minus the position is (6, 0, 0), and halving it gives back (3, 0,
    // 0).
    if (parent_ != nullptr) p = parent_->InverseTransformPoint(p);
    const Vector3 unrotated = LocalRotation().Inverse() * (p - LocalPosition());
    const Vector3 scale = LocalScale();
    return Vector3::Scale(unrotated,
                          {InverseScale(scale.x), InverseScale(scale.y), InverseScale(scale.z)});
}

Vector3 Transform::Position() const {
    // The local position is a point in the parent's space, so the parent converts it and this
    // object's own rotation and scale play no part.
    return parent_ != nullptr ? parent_->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    Quaternion q = LocalRotation();
    // Quaternion products do not commute: each parent goes on the left, so its rotation applies
    // after those below it.
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) q = t->LocalRotation() * q;
    return q;
}

void Transform::SetRotation(Quaternion rotation) {
    // Solves parent × local = rotation for the local part.
    const Quaternion local =
        parent_ != nullptr ? parent_->Rotation().Inverse() * rotation : rotation;
    localRotation_ = local.Normalized();
}

Vector3 Transform::LossyScale() const {
    Vector3 s = LocalScale();
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        s = Vector3::Scale(s, t->LocalScale());
    }
    return s;
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->GetSceneObject().Name() == name) return child;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
    World& world = GetWorld();
    SceneObject& object = GetSceneObject();
    // A cycle would make the walks up the parents endless. IsChildOf counts the transform itself,
    // so this also refuses self-parenting.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        world.GetLog().Error(
            "SetParent: an object cannot become a child of itself or its children");
        return;
    }
    if (object.tearingDown_ || (parent != nullptr && parent->GetSceneObject().tearingDown_)) {
        // The hierarchy was collected before the destroy handlers ran and is freed as collected:
        // an object moved out would be freed under a live parent, one moved in would keep a
        // freed parent.
        world.GetLog().Error(
            "SetParent: an object being destroyed keeps its place in the hierarchy");
        return;
    }
    if (parent != nullptr && parent->GetSceneObject().IsTemplate() != object.IsTemplate()) {
        world.GetLog().Error("SetParent: templates and scene objects cannot be mixed");
        return;
    }
    // World placement and activity depend on the old parent, so they are read before the link is
    // cut.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    const bool wasActive = object.ActiveInHierarchy();
    // Must come before parent_ changes, because the old parent_ tells which list to remove this
    // transform from.
    world.DetachFromParent(*this);
    parent_ = parent;
    (parent != nullptr ? parent->children_ : world.roots_).push_back(this);
    if (keepWorldPosition) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
        // Divides out the new parent's scale: world scale 2 under a parent of scale 4 gives local
        // 0.5. An axis the parent scales to 0 gets 0.
        localScale_ =
            Vector3::Scale(worldScale, {InverseScale(parentScale.x), InverseScale(parentScale.y),
                                        InverseScale(parentScale.z)});
    }
    // Handlers run last, when links and placement are final, and only if the move changed the
    // activity, as when an active object goes under an inactive parent.
    const bool isActive = object.ActiveInHierarchy();
    if (wasActive != isActive) {
        if (isActive) {
            world.Activate(object);
        } else {
            world.Deactivate(object);
        }
    }
}

std::size_t Transform::SiblingIndex() const {
    // The world's root list also holds template roots, so they count in a root's index.
    const auto& siblings = parent_ != nullptr ? parent_->children_ : GetWorld().roots_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                    siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ != nullptr ? parent_->children_ : GetWorld().roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The limit is taken after the removal, so the index counts places among the other siblings.
    // Moving A to 2 in A, B, C leaves B, C and inserts at 2, giving B, C, A.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

// The largest size_t value, which SetSiblingIndex clamps to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

}  // namespace engine
