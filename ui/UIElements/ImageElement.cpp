/*
 * Looks the image up on first use and keeps it; while the cached reference is empty, each call
 * searches the object again.
 */
#include "ui/UIElements/ImageElement.h"

namespace Trelk::Systems::Core::UIElements {

engine::Image* ImageElement::ThisImage() {
    if (engine::Image* image = cachedImage.Get()) return image;
    cachedImage = GetSceneObject().GetComponent<engine::Image>();
    return cachedImage.Get();
}

void ImageElement::SetImage(engine::Sprite* sprite) {
    if (engine::Image* image = ThisImage()) image->SetSprite(sprite);
}

}  // namespace Trelk::Systems::Core::UIElements
