#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Events/EventSubscription.h"
#include "core/Events/PopupEvent.h"
#include "core/Events/SimpleEvent.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/Behaviours/UIBehaviour.h"

/// The message popup panel: a screen that shows a title, a description and one button per
/// entry of a raised popup event, selects its own state, and on the close event returns to the
/// state that was current before the message and destroys the buttons it made.
///
/// Rules:
///  - Each entry gives a copy of the template button, made under the template's parent after
///    its existing children, activated, labelled with the entry's text on the first UI text of
///    the copy (active objects only) and running the entry's action when clicked (nothing else:
///    a click does not close the panel). An entry without an action, or every entry when the
///    template has no label, is skipped with an error line; so is the selection when the panel
///    has no machine or no state of its own.
///  - A message raised while the panel's own state is current replaces the texts and the
///    buttons and keeps the state to return to, so closing leads back to the screen that was
///    current before the first message.
///  - Close selects the state to return to, if there is one, then destroys the created buttons
///    (at the end of the frame); the texts and the state to return to stay.
///  - The panel hears both events only while enabled, from the very assets it subscribed to.
class UIBehaviour_Generic : public UIBehaviour {
public:
    /// One entry of a message: its label and what a click does.
    using PopupButton = ::PopupButton;

    // Set on the component (serialized).
    /// Raising it shows a message.
    engine::Ref<Trelk::Systems::Core::PopupEvent> _popupEvent;
    /// Raising it closes the panel.
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _popupCloseEvent;
    /// The machine the panel switches; normally the same asset as uiSystem.
    engine::Ref<Trelk::Systems::UI::UISystem> _system;
    /// The panel's own state, normally a popup state listed in activeStates.
    engine::Ref<Trelk::Systems::UI::UIState> _state;
    /// Shows the title.
    engine::Ref<engine::Text> _title;
    /// Shows the description.
    engine::Ref<engine::Text> _description;
    /// The template button, normally kept inactive in the panel.
    engine::Ref<engine::Button> _button;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// The screen's enable reaction, then ShowPopup on _popupEvent and Close on
    /// _popupCloseEvent.
    void OnEnable() override;
    /// The screen's disable reaction, then both listeners removed from the events they were
    /// added to.
    void OnDisable() override;

private:
    void ShowPopup(const std::string& title, const std::string& description,
                   const std::vector<PopupButton>& buttons);
    void Close();
    void CreateButton(const engine::Button& original, const PopupButton& entry);
    void DestroyCreatedButtons();
    // Runs the action of a created button; a button no longer created by the panel does nothing.
    void RunAction(const engine::Button* button);
    // A missing field or a broken entry is the scene's or the caller's set-up error.
    void LogSetUpError(const std::string& what) const;

    // Not serialized.
    engine::Ref<Trelk::Systems::UI::UIState> previousState;
    std::vector<engine::Ref<engine::Button>> createdButtons;
    // The action of each entry of createdButtons, at the same index.
    std::vector<std::function<void()>> createdActions_;
    // The events listened to since enable.
    Trelk::Systems::Core::Events::EventSubscription<std::string, std::string,
                                                    std::vector<PopupButton>>
        popups_;
    Trelk::Systems::Core::Events::EventSubscription<> closes_;
};
