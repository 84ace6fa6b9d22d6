#include "app/Content/ButtonSound.h"

#include "engine/Delegate.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

namespace app {

void ButtonSound::OnEnable() {
    button_ = GetSceneObject().GetComponent<engine::Button>();
    if (auto* button = button_.Get()) {
        button->onClick.Subscribe(engine::Delegate<>::Bind<&ButtonSound::Clicked>(this));
    }
}

void ButtonSound::OnDisable() {
    if (auto* button = button_.Get()) {
        button->onClick.Unsubscribe(engine::Delegate<>::Bind<&ButtonSound::Clicked>(this));
    }
    button_ = nullptr;
}

void ButtonSound::Clicked() {
    if (auto* set = sounds.Get()) set->Play("Button");
}

}  // namespace app
