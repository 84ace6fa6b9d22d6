#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace Trelk::Systems::Core::UIElements {

/// Base of the components that write the UI text of their own object.
class TextElement : public engine::Component {
public:
    using Required = engine::RequiresComponents<engine::Text>;

protected:
    /// The cached text while it lives, else the UI text on this object (children are not
    /// searched), which is cached; nullptr when there is none.
    engine::Text* ThisText();
    /// Sets the text of ThisText; without a text nothing happens.
    virtual void SetText(std::string text);

private:
    engine::Ref<engine::Text> cachedText;
};

}  // namespace Trelk::Systems::Core::UIElements
