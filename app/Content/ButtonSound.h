#pragma once

#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "game/Audio/AudioData.h"
#include "ui/UIElements/ButtonElement.h"

namespace app {

/// Plays the set's "Button" sound whenever its button (ButtonElement::ThisButton, the one on
/// the same object in every screen) is clicked while it is enabled.
class ButtonSound : public Trelk::Systems::Core::UIElements::ButtonElement {
public:
    engine::Ref<Trelk::Systems::Audio::AudioData> sounds;

    void VisitFields(engine::FieldVisitor& visitor) override {
        ButtonElement::VisitFields(visitor);
        visitor.Field("sounds", sounds);
    }

protected:
    void OnClick() override;
};

}  // namespace app
