#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// Placement of a scene object: its parent, its ordered children and its position. Every scene
/// object has exactly one, made with the object. Positions are in world units; the world
/// position is the sum of the local positions up the chain.
class Transform : public Component {
public:
    /// The parent, or nullptr for a root object.
    Transform* Parent() const { return parent_; }
    /// Moves this object under `parent` (nullptr makes it a root), as the last child. With
    /// keepWorldPosition the world position stays and the local one is recomputed.
    void SetParent(Transform* parent, bool keepWorldPosition = true);

    std::size_t ChildCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const { return *children_[index]; }
    /// Position among the parent's children (or among the roots).
    std::size_t SiblingIndex() const;
    /// Moves this object to `index` among its siblings (clamped to the last place).
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    /// True when `other` is this transform or one of its ancestors.
    bool IsChildOf(const Transform& other) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    friend class World;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
};

}  // namespace engine
