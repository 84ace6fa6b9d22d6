#pragma once

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// A clickable control: a pointer click on its object (or below it) raises onClick while the
/// button is interactable, active and enabled. It needs an Image, which pointers hit.
class Button : public Component, public PointerClickHandler {
public:
    using Required = RequiresComponents<Image>;

    /// Raised once per click, in subscription order; a listener may remove itself (or others)
    /// during the raise, by the CallbackList rules. A listener that throws ends the raise.
    CallbackList<> onClick;

    /// False makes clicks do nothing; true by default.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// Clicks the button as a pointer would: raises onClick when the button is interactable,
    /// active and enabled, else does nothing.
    void Click();

    void OnPointerClick(const PointerEventData& data) override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    bool interactable_ = true;
};

}  // namespace engine
