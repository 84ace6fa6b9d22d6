#pragma once

#include "engine/Asset.h"
#include "engine/CallbackList.h"

namespace Trelk::Systems::Core {

/// Base of every framework system: an asset that the start-up sequencer resets and initialises.
/// A derived system's Initialize calls the base first, does its set-up and raises
/// onSystemInitialized (now or later) when it is ready; that marks it initialised.
class TrelkSystem : public engine::Asset {
public:
    /// Raised by the derived system when it is ready.
    engine::CallbackList<> onSystemInitialized;

    /// Posts the begin line through the dispatcher. Overrides call it first.
    virtual void Initialize();
    /// Clears the initialised flag.
    virtual void ResetSystem();
    /// True once the system reported ready since its last reset.
    bool IsInitialized() const { return _initialized; }

protected:
    /// Subscribes MarkInitialized to onSystemInitialized. Overrides call it first.
    void OnEnable() override;
    /// Unsubscribes MarkInitialized.
    void OnDisable() override;

private:
    void MarkInitialized();
    void LogBegin();
    void LogEnd();

    bool _initialized = false;
};

}  // namespace Trelk::Systems::Core
