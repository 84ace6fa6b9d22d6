#pragma once

#include <algorithm>
#include <vector>

#include "engine/Asset.h"
#include "engine/CallbackList.h"

namespace Trelk::Systems::Core::Events {

/// What every event asset shares, for any list of argument types: listeners registered at run
/// time on an engine event, plus the record of what was added. Main thread only.
template <class... Args>
class EventAsset : public engine::Asset {
public:
    using Listener = engine::Delegate<Args...>;

    /// Records the listener and registers it; duplicates are allowed. An empty listener is
    /// ignored: there is nothing that could be called.
    void AddListener(const Listener& listener) {
        if (!listener) return;
        listeners.push_back(listener);
        eventHappen.AddListener(listener);
    }
    /// Binds and adds a member function: AddListener<&C::Method>(object).
    template <auto Method, class C>
    void AddListener(C* object) {
        AddListener(Listener::template Bind<Method>(object));
    }

    /// Forgets the first equal record and removes every equal registration.
    void RemoveListener(const Listener& listener) {
        auto it = std::find(listeners.begin(), listeners.end(), listener);
        if (it != listeners.end()) listeners.erase(it);
        eventHappen.RemoveListener(listener);
    }
    template <auto Method, class C>
    void RemoveListener(C* object) {
        RemoveListener(Listener::template Bind<Method>(object));
    }

    /// Calls every registered listener in order, skipping those whose target was destroyed.
    void Invoke(const Args&... args) { eventHappen.Invoke(args...); }

    /// Number of registrations on the engine event.
    std::size_t RegistrationCount() const { return eventHappen.ListenerCount(); }
    /// Number of records kept by AddListener and RemoveListener.
    std::size_t RecordedListenerCount() const { return listeners.size(); }

private:
    engine::EngineEvent<Args...> eventHappen;
    std::vector<Listener> listeners;
};

}  // namespace Trelk::Systems::Core::Events
