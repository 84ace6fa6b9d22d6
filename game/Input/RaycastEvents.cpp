/*
 * Narrows pointer input from anywhere on the input area down to touches on one scene object.
 * OnEnable joins three lists of the CustomInput asset, and each handler asks RaycastThis whether
 * the pointer is over this object right now. Presses and releases that hit are passed on as
 * events, while drags are compared with isHovering to raise enter and exit. CarController starts
 * its car from the onPointerDown raised here.
 */
#include "game/Input/RaycastEvents.h"

#include <cstdint>

#include "core/Logging/ActionExtensions.h"
#include "core/Logging/LogHelper.h"
#include "engine/Delegate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/PointerInput.h"

namespace trelk_game::Scripts {

namespace {

using Data = engine::PointerEventData;

}  // namespace

void RaycastEvents::OnEnable() {
    CustomInput* input = _customInput.Get();
    if (input == nullptr) {
        if (!reportedMissingInput_) {
            reportedMissingInput_ = true;
            LogHelper::LogError("RaycastEvents on '" + GetSceneObject().Name() +
                                    "' has no input asset; it cannot be touched",
                                "", 0);
        }
        // Returns before any Join, so without an input asset no handler is ever called from this
        // enable.
        return;
    }
    drags_.Join(input, &CustomInput::onDrag,
                engine::Delegate<Data>::Bind<&RaycastEvents::HandleDrag>(this));
    presses_.Join(input, &CustomInput::onPointerDown,
                  engine::Delegate<Data>::Bind<&RaycastEvents::HandlePointerDown>(this));
    releases_.Join(input, &CustomInput::onPointerUp,
                   engine::Delegate<Data>::Bind<&RaycastEvents::HandlePointerUp>(this));
}

void RaycastEvents::OnDisable() {
    drags_.Leave();
    presses_.Leave();
    releases_.Leave();
}

engine::Camera* RaycastEvents::GetCamera() {
    // The main camera is looked up only while the cached reference is empty; as long as it
    // resolves, another camera becoming the main one is not noticed.
    if (cachedCamera.Get() == nullptr) cachedCamera = engine::Camera::Main(GetWorld());
    return cachedCamera.Get();
}

// Yields a hit only if the ray meets this object itself. Absent pointer or physics modules count
// as a silent miss, whereas an absent camera is also logged, once.
std::optional<engine::RaycastHit> RaycastEvents::RaycastThis() {
    engine::SceneObject& self = GetSceneObject();
    const int32_t layer = self.Layer();
    // A shift by 32 or more (or a negative one) is undefined; such a layer has no mask bit.
    if (layer < 0 || layer >= engine::SceneObject::kLayerCount) return std::nullopt;
    engine::World& world = GetWorld();
    const engine::PointerInput* pointer = world.FindModule<engine::PointerInput>();
    engine::PhysicsWorld* physics = world.FindModule<engine::PhysicsWorld>();
    if (pointer == nullptr || physics == nullptr) return std::nullopt;
    const engine::Camera* camera = GetCamera();
    if (camera == nullptr) {
        if (!reportedNoCamera_) {
            reportedNoCamera_ = true;
            LogHelper::LogError("RaycastEvents on '" + self.Name() +
                                    "': there is no main camera to cast touches from",
                                "", 0);
        }
        return std::nullopt;
    }
    // The position comes from the pointer module, which is why the handlers ignore their event
    // data.
    const engine::Ray ray = camera->ScreenPointToRay(pointer->Position());
    // The mask has a single bit: layer 8 gives 1u << 8 = 256, so objects on other layers neither
    // count nor block the touch.
    std::optional<engine::RaycastHit> hit =
        physics->Raycast(ray, kRayLength, 1u << static_cast<uint32_t>(layer));
    // Another object on the same layer can be the one returned, so identity is checked too; a hit
    // whose transform belongs to a child object counts as a miss.
    if (!hit || hit->transform == nullptr || &hit->transform->GetSceneObject() != &self) {
        return std::nullopt;
    }
    return hit;
}

void RaycastEvents::HandlePointerDown(const Data& /*data*/) {
    if (RaycastThis()) ActionExtensions::SafeInvoke(onPointerDown);
}

void RaycastEvents::HandlePointerUp(const Data& /*data*/) {
    // Cleared before the raise, so a subscriber that fails cannot leave the flag set.
    const bool hit = RaycastThis().has_value();
    // A release ends hovering without raising onHoverExit, so the next drag over the object raises
    // onHoverEnter again.
    isHovering = false;
    if (hit) ActionExtensions::SafeInvoke(onPointerUp);
}

void RaycastEvents::HandleDrag(const Data& /*data*/) {
    const bool hit = RaycastThis().has_value();
    // Only changes are raised: drags that give miss, hit, hit, miss raise enter on the second and
    // exit on the fourth.
    if (hit == isHovering) return;
    // Stored before the raise, so a subscriber that throws does not cause the same change to be
    // raised again on the next drag.
    isHovering = hit;
    if (hit) {
        ActionExtensions::SafeInvoke(onHoverEnter);
    } else {
        ActionExtensions::SafeInvoke(onHoverExit);
    }
}

void RaycastEvents::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    visitor.Field("_customInput", _customInput);
}

}  // namespace trelk_game::Scripts
