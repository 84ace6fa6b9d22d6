#pragma once

#include "engine/CallbackList.h"

/// Raises a callback list only when it has subscribers. Subscriber failures are not caught: the
/// first one ends the raise and reaches the caller.
class ActionExtensions {
public:
    template <class... Args, class... Values>
    static void SafeInvoke(engine::CallbackList<Args...>& action, const Values&... args) {
        if (action.Empty()) return;
        action.Raise(args...);
    }
};
