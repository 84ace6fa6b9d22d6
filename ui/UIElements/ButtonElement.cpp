#include "ui/UIElements/ButtonElement.h"

#include "engine/Delegate.h"

namespace Trelk::Systems::Core::UIElements {

engine::Button* ButtonElement::ThisButton() {
    if (engine::Button* button = cachedButton.Get()) return button;
    cachedButton = GetSceneObject().GetComponentInChildren<engine::Button>(true);
    return cachedButton.Get();
}

void ButtonElement::OnEnable() {
    // A member pointer to the virtual OnClick dispatches to the subclass's override.
    clicks_.Join(ThisButton(), &engine::Button::onClick,
                 engine::Delegate<>::Bind<&ButtonElement::OnClick>(this));
}

void ButtonElement::OnDisable() { clicks_.Leave(); }

}  // namespace Trelk::Systems::Core::UIElements
