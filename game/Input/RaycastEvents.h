#pragma once

#include <optional>

#include "engine/CallbackList.h"
#include "engine/CallbackSubscription.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/PointerEventData.h"
#include "game/Input/CustomInput.h"

namespace trelk_game::Scripts {

/// Lets a scene object with a physics collider react to touches that arrive on a UI input
/// area: for every press, release and drag movement of its CustomInput it casts a ray from the
/// main camera through the pointer, and only when the ray's first hit on the object's own layer
/// is this object does it raise its own lists. Every car carries one on its root, the object of
/// its physics body; each car casts its own ray for the same touch and only the car hit reacts.
///
/// The ray (RaycastThis): from the main camera through the engine's current pointer position
/// (engine::PointerInput::Position(), where the pointer is while its calls are delivered), the
/// nearest hit within kRayLength world units, testing only colliders on the object's own layer.
/// The hit counts when the object of the hit's transform (the collider's body's object, or the
/// collider's own when it has no body) is this object, so colliders on children count as the
/// object. Objects on other layers never block the ray; one on the same layer in front takes the
/// hit; nothing farther than kRayLength is ever hit.
///
/// Reactions: a press that hits raises onPointerDown; a release that hits raises onPointerUp,
/// and every release clears the hover flag without raising onHoverExit; a drag movement whose
/// hit differs from the hover flag raises onHoverEnter (hit) or onHoverExit (no hit) and takes
/// the new value. A press sets no hover flag, so the first drag movement over the object after
/// a press on it raises onHoverEnter. The pointer event data is not read.
///
/// Timing: the calls arrive inside the input asset's raises, in the Input phase at the start of
/// the frame after the touch (engine/World.h), so what a subscriber does (a car starting to
/// drive) takes effect in the physics steps of that same frame.
///
/// No ray and nothing raised: without a main camera, without pointer input or physics in the
/// World, or on a layer outside 0-31. A missing main camera is logged once per component; a
/// missing input asset is a set-up error logged when the component is enabled, and the
/// component then hears nothing. Main thread only.
class RaycastEvents : public engine::Component {
public:
    /// Length of the touch ray, in world units from the camera's near plane.
    static constexpr float kRayLength = 500.0f;

    /// The pointer events listened to. Serialized; set on the component.
    engine::Ref<CustomInput> _customInput;
    /// A press on this object.
    engine::CallbackList<> onPointerDown;
    /// A release over this object.
    engine::CallbackList<> onPointerUp;
    /// A drag moved onto this object.
    engine::CallbackList<> onHoverEnter;
    /// A drag moved off this object.
    engine::CallbackList<> onHoverExit;

    /// Whether the last drag movement was over this object.
    bool IsHovering() const { return isHovering; }

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The main camera, looked up again when the cached one was destroyed.
    engine::Camera* GetCamera();
    // The hit of the touch ray when it is this object, else nothing.
    std::optional<engine::RaycastHit> RaycastThis();
    void HandlePointerDown(const engine::PointerEventData& data);
    void HandlePointerUp(const engine::PointerEventData& data);
    void HandleDrag(const engine::PointerEventData& data);

    bool isHovering = false;
    engine::Ref<engine::Camera> cachedCamera;
    // The input asset's lists joined at enable; disable leaves those very ones.
    engine::CallbackSubscription<engine::PointerEventData> drags_;
    engine::CallbackSubscription<engine::PointerEventData> presses_;
    engine::CallbackSubscription<engine::PointerEventData> releases_;
    bool reportedMissingInput_ = false;
    bool reportedNoCamera_ = false;
};

}  // namespace trelk_game::Scripts
