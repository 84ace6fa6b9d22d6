#include "app/Content/CarSounds.h"

#include "engine/Delegate.h"
#include "engine/SceneObject.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "game/Input/RaycastEvents.h"

namespace app {

void CarSounds::OnEnable() {
    touches_ = GetSceneObject().GetComponent<trelk_game::Scripts::RaycastEvents>();
    if (auto* touches = touches_.Get()) {
        touches->onPointerDown.Subscribe(engine::Delegate<>::Bind<&CarSounds::EngineStarted>(this));
    }
    driver_ = GetSceneObject().GetComponent<engine::AutomaticDriver>();
    if (auto* driver = driver_.Get()) {
        driver->onFinish.Subscribe(engine::Delegate<>::Bind<&CarSounds::Finished>(this));
    }
}

void CarSounds::OnDisable() {
    if (auto* touches = touches_.Get()) {
        touches->onPointerDown.Unsubscribe(
            engine::Delegate<>::Bind<&CarSounds::EngineStarted>(this));
    }
    if (auto* driver = driver_.Get()) {
        driver->onFinish.Unsubscribe(engine::Delegate<>::Bind<&CarSounds::Finished>(this));
    }
    touches_ = nullptr;
    driver_ = nullptr;
}

void CarSounds::OnCollisionEnter(const engine::Collision& /*collision*/) { Play("Crash"); }

void CarSounds::Play(const char* key) {
    if (auto* set = sounds.Get()) set->Play(key);
}

}  // namespace app
