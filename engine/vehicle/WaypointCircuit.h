#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

/// An ordered, closed circuit of waypoint objects: after the last waypoint comes the first
/// again. Automatic drivers follow it on the ground plane (a waypoint's height is not used).
/// A waypoint whose object was destroyed is passed over.
class WaypointCircuit : public Component {
public:
    /// The waypoints in driving order.
    const std::vector<Ref<Transform>>& Waypoints() const { return waypoints_; }
    void SetWaypoints(std::vector<Ref<Transform>> waypoints) { waypoints_ = std::move(waypoints); }
    /// Appends a waypoint at the end of the circuit.
    void AddWaypoint(Transform& waypoint) { waypoints_.emplace_back(&waypoint); }

    void VisitFields(FieldVisitor& visitor) override {
        Component::VisitFields(visitor);
        visitor.Field("waypoints", waypoints_);
    }

private:
    std::vector<Ref<Transform>> waypoints_;
};

}  // namespace engine
