/*
 * SetText reaches its target through ThisText, which searches again while the cached reference is
 * empty, so a text added later is still found.
 */
#include "ui/UIElements/TextElement.h"

#include <utility>

namespace Trelk::Systems::Core::UIElements {

engine::Text* TextElement::ThisText() {
    if (engine::Text* text = cachedText.Get()) return text;
    cachedText = GetSceneObject().GetComponent<engine::Text>();
    return cachedText.Get();
}

void TextElement::SetText(std::string text) {
    if (engine::Text* target = ThisText()) target->SetText(std::move(text));
}

}  // namespace Trelk::Systems::Core::UIElements
