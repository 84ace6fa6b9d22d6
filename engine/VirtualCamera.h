#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

/// A camera placement for the camera rig: a priority among virtual cameras and a transform to
/// follow. No rig reads it yet (nothing is drawn); for now it is what scenes and reference
/// assets point at.
class VirtualCamera : public Component {
public:
    /// Rank among virtual cameras; the higher one is meant to be shown. 10 by default.
    int32_t Priority() const { return priority_; }
    void SetPriority(int32_t priority) { priority_ = priority; }

    /// The transform the camera stays on, or nullptr when it stays where it is.
    Transform* Follow() const { return follow_.Get(); }
    void SetFollow(Transform* target) { follow_ = target; }

    void VisitFields(FieldVisitor& visitor) override {
        Component::VisitFields(visitor);
        visitor.Field("priority", priority_);
        visitor.Field("follow", follow_);
    }

private:
    int32_t priority_ = 10;
    Ref<Transform> follow_;
};

}  // namespace engine
