#pragma once

#include "core/Events/EventAsset.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"

namespace Trelk::Systems::Core::Events {

/// One listener on one event asset, from Join to Leave: what a component adds at its enable and
/// removes again at its disable. It leaves the very event it joined, held weakly, so a component
/// whose event field was changed meanwhile neither leaves a listener behind on the old event nor
/// takes one off the new one. Main thread only.
template <class... Args>
class EventSubscription {
public:
    using Listener = engine::Delegate<Args...>;

    /// Adds `listener` to `event`, first leaving any event joined before. Returns false, joining
    /// nothing, when `event` is nullptr.
    bool Join(EventAsset<Args...>* event, const Listener& listener) {
        Leave();
        if (event == nullptr) return false;
        event->AddListener(listener);
        event_ = event;
        listener_ = listener;
        return true;
    }

    /// Removes the listener from the event joined, if that event still lives; afterwards nothing
    /// is joined.
    void Leave() {
        if (auto* event = event_.Get()) event->RemoveListener(listener_);
        event_ = nullptr;
        listener_ = {};
    }

private:
    engine::Ref<EventAsset<Args...>> event_;
    Listener listener_;
};

}  // namespace Trelk::Systems::Core::Events
