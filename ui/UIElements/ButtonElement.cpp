#include "ui/UIElements/ButtonElement.h"

#include "engine/Delegate.h"

namespace Trelk::Systems::Core::UIElements {

engine::Button* ButtonElement::ThisButton() {
    if (engine::Button* button = cachedButton.Get()) return button;
    cachedButton = GetSceneObject().GetComponentInChildren<engine::Button>(true);
    return cachedButton.Get();
}

void ButtonElement::OnEnable() {
    subscribedTo_ = ThisButton();
    // A member pointer to the virtual OnClick dispatches to the subclass's override.
    if (engine::Button* button = subscribedTo_.Get()) {
        button->onClick.Subscribe(engine::Delegate<>::Bind<&ButtonElement::OnClick>(this));
    }
}

void ButtonElement::OnDisable() {
    if (engine::Button* button = subscribedTo_.Get()) {
        button->onClick.Unsubscribe(engine::Delegate<>::Bind<&ButtonElement::OnClick>(this));
    }
    subscribedTo_ = nullptr;
}

}  // namespace Trelk::Systems::Core::UIElements
