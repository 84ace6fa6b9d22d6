#pragma once

#include "core/Systems/TrelkSystem.h"
#include "engine/CallbackList.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"

namespace Trelk::Systems::UI {

class UIState;
class UISubState;

/// The screen state machine: holds the state shown now and tells the screens when it changes.
///
/// Request rules (SetState), with C the current state, M the memorised state, L the lock:
///  - a state is allowed when L is empty or is that very state;
///  - a popup request stores C in M (even when the lock then refuses the popup), except while C
///    is itself a popup: M then keeps the ordinary state to return to, so leaving any stack of
///    popups always leads back to an ordinary screen;
///  - an ordinary request while M holds a state clears M and asks for that state instead;
///  - the state in hand, when allowed, becomes C and onStateChanged is raised with it, also when
///    it was already current; a refused request changes nothing more and reports nothing;
///  - an empty request does nothing at all (M is kept, nobody is notified).
/// Listeners run inside SetState in the order they subscribed; a listener may request another
/// state, whose listeners all run before the outer raise goes on. Main thread only.
class UISystem : public Core::TrelkSystem {
public:
    /// The state shown now; empty until the first accepted request and after a reset.
    /// Serialized, but emptied by the reset at start-up.
    engine::Ref<UIState> CurrentState;
    /// Raised with the new state each time a request is accepted. Not serialized.
    engine::CallbackList<UIState*> onStateChanged;
    /// Raised with the new sub-state (possibly nullptr) each time SetSubState runs.
    engine::CallbackList<UISubState*> onSubStateChanged;
    /// The current sub-state; serialized, kept by a reset.
    engine::Ref<UISubState> CurrentSubState;

    /// Requests a screen state by the rules above; nullptr is ignored.
    void SetState(UIState* state);
    /// Sets CurrentSubState (nullptr allowed) and always raises onSubStateChanged with it.
    void SetSubState(UISubState* subState);
    /// Sets the lock (nullptr removes it); nothing else changes and nobody is notified.
    void SetLockState(UIState* state);

    /// The lock state, or nullptr when requests are not locked.
    UIState* LockState() const;
    /// The state a popup returns to, or nullptr when no popup memory is held.
    UIState* MemorizedState() const;

    /// Empties the registries of the sub-state assets the scene's AssetReferencer holds, then
    /// reports the system initialised. A scene without a referencer is a set-up error: it is
    /// logged and the system still reports ready, so start-up goes on.
    void Initialize() override;
    /// Clears the initialised flag, CurrentState and the popup memory; the lock, the sub-state
    /// and the listeners stay. Notifies nobody.
    void ResetSystem() override;

    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    bool IsAllowed(const UIState* state) const;

    // Neither is serialized: both are empty whenever the asset is loaded.
    engine::Ref<UIState> lockState;
    engine::Ref<UIState> memorizedState;
};

}  // namespace Trelk::Systems::UI
