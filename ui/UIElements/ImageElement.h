#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Trelk::Systems::Core::UIElements {

/// Base of the components that work on the UI image of their own object.
class ImageElement : public engine::Component {
public:
    using Required = engine::RequiresComponents<engine::Image>;

    /// The cached image while it lives, else the image on this object (children are not
    /// searched), which is cached; nullptr when there is none.
    engine::Image* ThisImage();
    /// Sets the sprite of ThisImage (nullptr clears it); without an image nothing happens.
    virtual void SetImage(engine::Sprite* sprite);

private:
    engine::Ref<engine::Image> cachedImage;
};

}  // namespace Trelk::Systems::Core::UIElements
