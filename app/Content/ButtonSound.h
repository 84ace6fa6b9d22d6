#pragma once

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "game/Audio/AudioData.h"

namespace engine {
class Button;
}

namespace app {

/// Plays the set's "Button" sound whenever the button on the same object is clicked.
class ButtonSound : public engine::Component {
public:
    engine::Ref<Trelk::Systems::Audio::AudioData> sounds;

    void VisitFields(engine::FieldVisitor& visitor) override {
        Component::VisitFields(visitor);
        visitor.Field("sounds", sounds);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();
    engine::Ref<engine::Button> button_;  // joined at enable, left at disable
};

}  // namespace app
