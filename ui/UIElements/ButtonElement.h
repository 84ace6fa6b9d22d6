#pragma once

#include "engine/CallbackSubscription.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

namespace Trelk::Systems::Core::UIElements {

/// Base of the components that act on a click of a UI button: while enabled, each click of
/// ThisButton runs the virtual OnClick once, however often the element was enabled before.
class ButtonElement : public engine::Component {
public:
    using Required = engine::RequiresComponents<engine::Button>;

    /// The button served: the cached one while it lives, else the first button on this object
    /// or below it (depth first, inactive objects included), which is cached. nullptr when
    /// there is none, and the next call searches again.
    engine::Button* ThisButton();

protected:
    /// Subscribes to ThisButton's clicks; without a button there is nothing to subscribe to.
    /// Overrides call the base.
    void OnEnable() override;
    /// Unsubscribes from the very button subscribed to at enable. Overrides call the base.
    void OnDisable() override;
    /// Runs for each click while enabled; does nothing here. Overrides call the base first.
    virtual void OnClick() {}

private:
    engine::Ref<engine::Button> cachedButton;
    // The clicks of the button found at enable; the element leaves the same one at disable,
    // even if the lookup would find another by then.
    engine::CallbackSubscription<> clicks_;
};

}  // namespace Trelk::Systems::Core::UIElements
