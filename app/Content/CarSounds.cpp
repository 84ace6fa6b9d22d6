/*
 * Turns three happenings on a car into sounds: touch and finish come through callbacks joined
 * while the component is enabled, a crash through the collision call. All three end in Play with a
 * fixed key.
 */
#include "app/Content/CarSounds.h"

#include "engine/Delegate.h"
#include "engine/SceneObject.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "game/Input/RaycastEvents.h"

namespace app {

void CarSounds::OnEnable() {
    touches_.Join(GetSceneObject().GetComponent<trelk_game::Scripts::RaycastEvents>(),
                  &trelk_game::Scripts::RaycastEvents::onPointerDown,
                  engine::Delegate<>::Bind<&CarSounds::EngineStarted>(this));
    finishes_.Join(GetSceneObject().GetComponent<engine::AutomaticDriver>(),
                   &engine::AutomaticDriver::onFinish,
                   engine::Delegate<>::Bind<&CarSounds::Finished>(this));
}

void CarSounds::OnDisable() {
    // The delegates point at this component, so both are left here and a disabled car stays silent
    // on touch and finish.
    touches_.Leave();
    finishes_.Leave();
}

void CarSounds::OnCollisionEnter(const engine::Collision& /*collision*/) { Play("Crash"); }

void CarSounds::Play(const char* key) {
    // Without a set the car simply makes no sound.
    if (auto* set = sounds.Get()) set->Play(key);
}

}  // namespace app
