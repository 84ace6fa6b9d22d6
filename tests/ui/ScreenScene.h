#pragma once

#include <string>
#include <vector>

#include "core/Events/PopupEvent.h"
#include "core/Events/SimpleEvent.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"
#include "ui/Behaviours/TransitionType.h"
#include "ui/Behaviours/UIBehaviour.h"
#include "ui/Behaviours/UIBehaviour_Generic.h"
#include "ui/StateMachine/UIState.h"
#include "ui/StateMachine/UISystem.h"

namespace screens_test {

using Trelk::Systems::UI::UIState;
using Trelk::Systems::UI::UISystem;

/// A machine with ordinary states X, Y and Z and popups P and Q, loaded into a test World.
struct Machine {
    explicit Machine(engine::World& world)
        : system(world.CreateAsset<UISystem>("UISystem")),
          x(State(world, "X", false)),
          y(State(world, "Y", false)),
          z(State(world, "Z", false)),
          p(State(world, "P", true)),
          q(State(world, "Q", true)) {
        world.LoadAssets();
    }
    UIState& State(engine::World& world, const char* name, bool popup) {
        UIState& state = world.CreateAsset<UIState>(name);
        state._system = &system;
        state.isPopUp = popup;
        return state;
    }

    UISystem& system;
    UIState& x;
    UIState& y;
    UIState& z;
    UIState& p;
    UIState& q;
};

/// Records the name of every state a machine announces.
struct StateLog {
    std::vector<std::string> states;
    void Changed(UIState* state) { states.push_back(state->Name()); }
    void Follow(UISystem& system) {
        system.onStateChanged.Subscribe(engine::Delegate<UIState*>::Bind<&StateLog::Changed>(this));
    }
};

/// A UI object under `parent`.
inline engine::SceneObject& UiChild(engine::World& world, const char* name,
                                    engine::SceneObject& parent) {
    return world.CreateSceneObject<engine::RectTransform>(name, &parent.GetTransform());
}

/// How a screen is set up in the scene.
struct ScreenSettings {
    std::vector<UIState*> states;
    TransitionType transition = TransitionType::FromLeft;
    float time = 0.5f;
    float height = 800.0f;
    bool open = false;  // the look the scene gives the screen: open at alpha 1, else alpha 0
};

/// A screen as a scene holds it: a UI object with the behaviour B and its canvas group, and a
/// direct child "Content". Made inactive, so fields are in place before the behaviour wakes;
/// Show() activates it.
template <class B = UIBehaviour>
struct Screen {
    Screen(engine::World& world, UISystem& system, const std::string& name,
           const ScreenSettings& settings, engine::Transform* parent = nullptr)
        : object(world.CreateSceneObject<engine::RectTransform>(name, parent)),
          behaviour(Inactive(object).template AddComponent<B>()),
          content(
              world.CreateSceneObject<engine::RectTransform>("Content", &object.GetTransform())) {
        engine::RectTransform::Of(&object.GetTransform())->SetSizeDelta({600.0f, settings.height});
        behaviour.uiSystem = &system;
        for (UIState* state : settings.states) behaviour.activeStates.emplace_back(state);
        behaviour.transition = settings.transition;
        behaviour.time = settings.time;
        behaviour._isOpen = settings.open;
        Group().SetAlpha(settings.open ? 1.0f : 0.0f);
    }
    static engine::SceneObject& Inactive(engine::SceneObject& object) {
        object.SetActive(false);
        return object;
    }

    Screen& Show() {
        object.SetActive(true);
        return *this;
    }
    engine::CanvasGroup& Group() const { return *object.GetComponent<engine::CanvasGroup>(); }
    float Alpha() const { return Group().Alpha(); }
    engine::Vector3 Position() const { return content.GetTransform().LocalPosition(); }
    engine::Vector3 Scale() const { return content.GetTransform().LocalScale(); }
    std::string Open() const {
        const UIState* state = behaviour.currentActiveState.Get();
        return state != nullptr ? state->Name() : "closed";
    }

    engine::SceneObject& object;
    B& behaviour;
    engine::SceneObject& content;
};

/// Wires a popup panel for the machine's popup P as a scene would: its two events, a title and
/// a description in `content`, and an inactive template button under `row` whose label sits on
/// a child. Returns the template's label.
inline engine::Text& WirePopupPanel(engine::World& world, UIBehaviour_Generic& panel,
                                    engine::SceneObject& content, engine::SceneObject& row,
                                    Trelk::Systems::Core::PopupEvent& popupEvent,
                                    Trelk::Systems::Core::Events::SimpleEvent& closeEvent,
                                    Machine& machine) {
    world.LoadAsset(popupEvent);
    world.LoadAsset(closeEvent);
    panel._popupEvent = &popupEvent;
    panel._popupCloseEvent = &closeEvent;
    panel._system = &machine.system;
    panel._state = &machine.p;
    panel._title = &UiChild(world, "Title", content).AddComponent<engine::Text>();
    panel._description = &UiChild(world, "Description", content).AddComponent<engine::Text>();
    engine::SceneObject& buttonTemplate = UiChild(world, "Button", row);
    panel._button = &buttonTemplate.AddComponent<engine::Button>();
    engine::Text& label = UiChild(world, "Label", buttonTemplate).AddComponent<engine::Text>();
    buttonTemplate.SetActive(false);
    return label;
}

}  // namespace screens_test
