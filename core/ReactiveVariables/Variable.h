#pragma once

#include "engine/Asset.h"
#include "engine/CallbackList.h"

namespace Trelk::Systems::Core::ReactiveVariables {

/// Base of every variable asset. Anyone holding the asset may subscribe to, unsubscribe from or
/// raise onValueChanged; listeners read the new value from the variable itself.
class Variable : public engine::Asset {
public:
    /// Raised after every change; run-time only, never serialized.
    engine::CallbackList<> onValueChanged;

    /// Restores the default value; does nothing here.
    virtual void ResetToDefault() {}
};

}  // namespace Trelk::Systems::Core::ReactiveVariables
