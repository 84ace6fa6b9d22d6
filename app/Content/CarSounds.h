#pragma once

#include "engine/CallbackSubscription.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "game/Audio/AudioData.h"

namespace engine {
class AutomaticDriver;
}
namespace trelk_game::Scripts {
class RaycastEvents;
}

namespace app {

/// The sounds of one car, on the car's object: its engine starting when it is touched, a
/// chime when it finishes its laps, a crash when it touches anything.
class CarSounds : public engine::Component {
public:
    /// The set with the sounds "EngineStart", "Finish" and "Crash".
    engine::Ref<Trelk::Systems::Audio::AudioData> sounds;

    void VisitFields(engine::FieldVisitor& visitor) override {
        Component::VisitFields(visitor);
        visitor.Field("sounds", sounds);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Play(const char* key);
    void EngineStarted() { Play("EngineStart"); }
    void Finished() { Play("Finish"); }

    // What was joined at enable, left again at disable.
    engine::CallbackSubscription<> touches_;
    engine::CallbackSubscription<> finishes_;
};

}  // namespace app
