#pragma once

#include <cstdint>

#include "engine/Delegate.h"
#include "engine/ui/Ease.h"

namespace engine {

class Tweens;

/// Names one tween of a World's Tweens module. Setters return the handle so they chain; every
/// call on an empty handle, or on one whose tween has completed or was killed, does nothing.
/// A handle is only used while its World lives.
class TweenHandle {
public:
    TweenHandle() = default;

    /// The ease of the progress; kDefaultEase unless set.
    TweenHandle& SetEase(Ease ease);
    /// Seconds of scaled time, counted from the tween's start, before it begins to move; a
    /// delayed tween reads its starting value when it begins. Negative counts as 0.
    TweenHandle& SetDelay(float seconds);
    /// Called once when the tween completes (after its final value is written), unless the
    /// callback's target object was destroyed by then. Replaces an earlier callback; an empty
    /// delegate removes it. Not called when the tween is killed or its target destroyed.
    TweenHandle& OnComplete(const Delegate<>& callback);
    /// Stops the tween where it is; no completion callback.
    void Kill();
    /// True until the tween completes, is killed or its target is destroyed.
    bool IsActive() const;

    bool IsEmpty() const { return owner_ == nullptr; }
    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class Tweens;
    TweenHandle(Tweens* owner, uint32_t index, uint32_t generation)
        : owner_(owner), index_(index), generation_(generation) {}

    Tweens* owner_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
