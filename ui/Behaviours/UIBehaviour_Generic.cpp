#include "ui/Behaviours/UIBehaviour_Generic.h"

#include "engine/Delegate.h"
#include "engine/World.h"
#include "ui/StateMachine/UIState.h"
#include "ui/StateMachine/UISystem.h"
#include "ui/Utility/SetUpError.h"

using Trelk::Systems::UI::UIState;
using Trelk::Systems::UI::UISystem;

namespace {

// The first UI text on `root` or below it, searching only objects that are active themselves;
// `root` itself counts as active, since a template is kept inactive until it is copied.
engine::Text* FindLabel(const engine::SceneObject& root) {
    if (auto* text = root.GetComponent<engine::Text>()) return text;
    const engine::Transform& transform = root.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        const engine::SceneObject& child = transform.GetChild(i).GetSceneObject();
        if (!child.ActiveSelf()) continue;
        if (engine::Text* text = FindLabel(child)) return text;
    }
    return nullptr;
}

}  // namespace

void UIBehaviour_Generic::OnEnable() {
    UIBehaviour::OnEnable();
    using PopupListener = decltype(popups_)::Listener;
    if (!popups_.Join(_popupEvent.Get(),
                      PopupListener::Bind<&UIBehaviour_Generic::ShowPopup>(this))) {
        LogSetUpError("has no popup event to show messages from");
    }
    if (!closes_.Join(_popupCloseEvent.Get(),
                      engine::Delegate<>::Bind<&UIBehaviour_Generic::Close>(this))) {
        LogSetUpError("has no close event");
    }
}

void UIBehaviour_Generic::OnDisable() {
    UIBehaviour::OnDisable();
    popups_.Leave();
    closes_.Leave();
}

void UIBehaviour_Generic::ShowPopup(const std::string& title, const std::string& description,
                                    const std::vector<PopupButton>& buttons) {
    if (engine::Text* text = _title.Get()) text->SetText(title);
    if (engine::Text* text = _description.Get()) text->SetText(description);

    // A message shown over another one replaces its buttons rather than adding to them.
    DestroyCreatedButtons();
    const engine::Button* original = _button.Get();
    if (!buttons.empty() && original == nullptr) {
        LogSetUpError("has no template button; the message shows no buttons");
    } else if (!buttons.empty() && FindLabel(original->GetSceneObject()) == nullptr) {
        LogSetUpError(
            "has a template button without a text for its label; the message shows "
            "no buttons");
    } else {
        for (const PopupButton& entry : buttons) {
            if (!entry.action) {
                LogSetUpError("was given the popup button " + entry.text +
                              " without an action; it is skipped");
                continue;
            }
            CreateButton(*original, entry);
        }
    }

    UISystem* system = _system.Get();
    if (system == nullptr || _state.Get() == nullptr) {
        LogSetUpError(system == nullptr ? "has no UISystem to switch" : "has no state of its own");
        return;
    }
    UIState* current = system->CurrentState.Get();
    // While the panel's own state is current a message is on show: taking that state as the
    // one to return to would leave the machine unable to reach an ordinary screen again.
    if (current == nullptr || current != _state.Get() || previousState.Get() == nullptr) {
        previousState = current;
    }
    system->SetState(_state.Get());
}

void UIBehaviour_Generic::CreateButton(const engine::Button& original, const PopupButton& entry) {
    engine::Button& copy = GetWorld().Instantiate(original, original.GetTransform().Parent());
    copy.GetSceneObject().SetActive(true);
    if (engine::Text* label = FindLabel(copy.GetSceneObject())) label->SetText(entry.text);
    // Owned by the panel: a click after the panel was destroyed is skipped, not a call into it.
    copy.onClick.Subscribe(engine::Delegate<>::Bind(
        this, [button = &copy](UIBehaviour_Generic* panel) { panel->RunAction(button); }));
    createdButtons.emplace_back(&copy);
    createdActions_.push_back(entry.action);
}

void UIBehaviour_Generic::RunAction(const engine::Button* button) {
    for (std::size_t i = 0; i < createdButtons.size(); ++i) {
        if (createdButtons[i].Get() != button) continue;
        // A copy: the action may close the panel or show another message, which clears the list.
        const std::function<void()> action = createdActions_[i];
        action();
        return;
    }
}

void UIBehaviour_Generic::Close() {
    if (UIState* state = previousState.Get()) {
        if (UISystem* system = _system.Get()) system->SetState(state);
    }
    // With no state to return to (a message shown while the machine had none) nothing is
    // selected, and the buttons still go.
    DestroyCreatedButtons();
}

void UIBehaviour_Generic::DestroyCreatedButtons() {
    for (const engine::Ref<engine::Button>& button : createdButtons) {
        if (engine::Button* live = button.Get()) GetWorld().Destroy(live->GetSceneObject());
    }
    createdButtons.clear();
    createdActions_.clear();
}

void UIBehaviour_Generic::LogSetUpError(const std::string& what) const {
    SetUpError::Log(*this, "UIBehaviour_Generic", what);
}

void UIBehaviour_Generic::VisitFields(engine::FieldVisitor& visitor) {
    UIBehaviour::VisitFields(visitor);
    visitor.Field("_popupEvent", _popupEvent);
    visitor.Field("_popupCloseEvent", _popupCloseEvent);
    visitor.Field("_system", _system);
    visitor.Field("_state", _state);
    visitor.Field("_title", _title);
    visitor.Field("_description", _description);
    visitor.Field("_button", _button);
}
