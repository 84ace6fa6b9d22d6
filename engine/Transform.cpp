#include "engine/Transform.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/World.h"

namespace engine {

void Transform::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("localPosition", localPosition_);
}

Vector3 Transform::Position() const {
    Vector3 p = localPosition_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) p = p + t->localPosition_;
    return p;
}

void Transform::SetPosition(Vector3 position) {
    localPosition_ = parent_ != nullptr ? position - parent_->Position() : position;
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
    const Vector3 worldPosition = Position();
    const bool wasActive = object.ActiveInHierarchy();
    world.DetachFromParent(*this);
    parent_ = parent;
    (parent != nullptr ? parent->children_ : world.roots_).push_back(this);
    if (keepWorldPosition) SetPosition(worldPosition);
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
    const auto& siblings = parent_ != nullptr ? parent_->children_ : GetWorld().roots_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                    siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ != nullptr ? parent_->children_ : GetWorld().roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

}  // namespace engine
