#include "ui/StateMachine/UISystem.h"

#include "core/Logging/ActionExtensions.h"
#include "core/Logging/LogHelper.h"
#include "core/References/AssetReferencer.h"
#include "engine/World.h"
#include "ui/StateMachine/UIState.h"
#include "ui/SubStates/UISubState.h"

namespace Trelk::Systems::UI {

bool UISystem::IsAllowed(const UIState* state) const {
    const UIState* lock = lockState.Get();
    return lock == nullptr || lock == state;
}

void UISystem::SetState(UIState* state) {
    // An empty request would otherwise consume the popup memory or be announced to screens
    // that cannot tell it from a real state.
    if (state == nullptr) return;
    if (state->isPopUp) {
        // A popup over a popup keeps the memory: storing the popup below would make the next
        // ordinary request return to a popup, and no ordinary screen could be reached again.
        const UIState* current = CurrentState.Get();
        if (current == nullptr || !current->isPopUp) memorizedState = CurrentState;
    } else if (UIState* memorized = memorizedState.Get()) {
        // The requested state is dropped: leaving a popup always returns to the state below it.
        memorizedState = nullptr;
        SetState(memorized);
        return;
    }
    if (!IsAllowed(state)) return;
    CurrentState = state;
    ActionExtensions::SafeInvoke(onStateChanged, state);
}

void UISystem::SetLockState(UIState* state) { lockState = state; }

UIState* UISystem::LockState() const { return lockState.Get(); }

UIState* UISystem::MemorizedState() const { return memorizedState.Get(); }

void UISystem::SetSubState(UISubState* subState) {
    CurrentSubState = subState;
    ActionExtensions::SafeInvoke(onSubStateChanged, subState);
}

void UISystem::Initialize() {
    Core::TrelkSystem::Initialize();
    if (auto* referencer = GetWorld().FindObjectOfType<Trelk::AssetReferencer>()) {
        for (const engine::Ref<engine::Asset>& asset : referencer->referencedAssets) {
            if (auto* subState = dynamic_cast<UISubState*>(asset.Get()))
                subState->ClearBehaviours();
        }
    } else {
        // Reporting ready anyway lets start-up go on; the sequencer would otherwise wait for
        // this system forever.
        LogHelper::LogError("UISystem " + Name() +
                                ": no AssetReferencer in the scene, so no sub-state registry "
                                "was cleared",
                            "", 0);
    }
    ActionExtensions::SafeInvoke(onSystemInitialized);
}

void UISystem::ResetSystem() {
    Core::TrelkSystem::ResetSystem();
    CurrentState = nullptr;
    memorizedState = nullptr;
}

void UISystem::VisitFields(engine::FieldVisitor& visitor) {
    Core::TrelkSystem::VisitFields(visitor);
    visitor.Field("CurrentState", CurrentState);
    visitor.Field("CurrentSubState", CurrentSubState);
}

}  // namespace Trelk::Systems::UI
