#pragma once

#include "engine/CallbackList.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

/// One listener on one callback list of an engine object, from Join to Leave: what a component
/// subscribes at its enable and takes off again at its disable. It leaves the very list it
/// joined, with that list's object held weakly, so a component whose field was pointed at
/// another object meanwhile neither leaves a listener behind on the old one nor takes one off
/// the new one, and an object destroyed meanwhile is simply forgotten. Main thread only.
template <class... Args>
class CallbackSubscription {
public:
    using Listener = Delegate<Args...>;

    /// Adds `listener` to the callback list `list` (a member such as &engine::Button::onClick)
    /// of `owner`, first leaving any list joined before. Returns false, joining nothing, when
    /// `owner` is nullptr.
    template <class T, class Base>
    bool Join(T* owner, CallbackList<Args...> Base::*list, const Listener& listener) {
        Leave();
        if (owner == nullptr) return false;
        list_ = &(owner->*list);
        list_->Subscribe(listener);
        owner_.Reset(owner);
        listener_ = listener;
        return true;
    }

    /// Removes the listener from the list joined, if that list's object still lives; afterwards
    /// nothing is joined.
    void Leave() {
        if (owner_.IsLive()) list_->Unsubscribe(listener_);
        owner_.Reset(nullptr);
        list_ = nullptr;
        listener_ = {};
    }

    /// The object whose list is joined; nullptr before the first Join, after Leave and once that
    /// object was destroyed.
    Object* Owner() const { return owner_.GetObject(); }

private:
    RefBase owner_;
    CallbackList<Args...>* list_ = nullptr;  // a member of owner_'s object
    Listener listener_;
};

}  // namespace engine
