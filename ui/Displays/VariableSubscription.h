#pragma once

#include "core/ReactiveVariables/Variable.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"

/// The change notification a display listens to between its enable and its disable. It leaves
/// the very variable it joined, held weakly, so a display whose variable field was changed
/// meanwhile does not leave a listener behind on the old one nor take one off the new one.
class VariableSubscription {
public:
    /// Adds `listener` to the onValueChanged of `variable`, first leaving any variable joined
    /// before. Returns false, joining nothing, when `variable` is nullptr.
    bool Join(Trelk::Systems::Core::ReactiveVariables::Variable* variable,
              engine::Delegate<> listener) {
        Leave();
        if (variable == nullptr) return false;
        variable->onValueChanged.Subscribe(listener);
        variable_ = variable;
        listener_ = listener;
        return true;
    }
    /// Removes the listener from the variable joined, if that one still lives.
    void Leave() {
        if (auto* variable = variable_.Get()) variable->onValueChanged.Unsubscribe(listener_);
        variable_ = nullptr;
        listener_ = {};
    }

private:
    engine::Ref<Trelk::Systems::Core::ReactiveVariables::Variable> variable_;
    engine::Delegate<> listener_;
};
