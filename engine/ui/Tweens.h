#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Delegate.h"
#include "engine/ObjectId.h"
#include "engine/Vector3.h"
#include "engine/WorldModule.h"
#include "engine/ui/Ease.h"
#include "engine/ui/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class Transform;

/// The World's tweens: moves, scales and fades of objects over a duration, on the World's
/// scaled clock.
///
/// Rules:
///  - A tween starts when it is made and reads its starting value from the target then (with a
///    delay: when the delay is over). It moves to the end value over its duration with its
///    ease, writing the target in the Animation phase of each frame (after the scheduler's
///    steps). A tween made during a frame first writes in that frame's Animation phase; one made
///    in that phase (by a completion callback) first writes in the next frame's.
///  - It completes in the first Animation phase at or after its start + delay + duration (the
///    clock's kTimeTolerance applies): it writes the end value exactly, is released, and then
///    its completion callback runs. A duration of 0 or less completes at its first write.
///  - Tweens are tied to their target: once the target is destroyed the tween ends silently
///    (no write, no callback). Killing ends it silently as well.
///  - Several tweens may drive one property: tweens write in the order they were made, so the
///    one made last wins within a frame.
///  - Making, killing or completing tweens from inside a completion callback is allowed.
///  - A step allocates nothing: tweens live in a pool that grows only when more run at once
///    than ever before. A completion callback that throws is reported in the engine's error
///    log; the other tweens go on.
class Tweens final : public WorldModule {
public:
    explicit Tweens(World& world);

    /// Moves the transform's local position to `to` (world units) over `duration` seconds.
    TweenHandle MoveLocal(Transform& target, Vector3 to, float duration);
    /// Scales the transform's local scale, per axis from where it is, to (to, to, to).
    TweenHandle ScaleUniform(Transform& target, float to, float duration);
    /// Fades the canvas group's alpha to `to`.
    TweenHandle FadeAlpha(CanvasGroup& target, float to, float duration);
    /// Fades the graphic's colour alpha to `to`; red, green and blue stay as they are.
    TweenHandle FadeAlpha(Graphic& target, float to, float duration);

    /// Kills every tween of `target` (the object a tween was made for); returns how many.
    std::size_t KillTweensOf(const Object& target);
    /// Number of tweens that have neither completed nor been killed (nor lost their target
    /// since the last step).
    std::size_t ActiveCount() const { return activeCount_; }

    /// Advances the tweens at FramePhase::Animation.
    void OnFramePhase(FramePhase phase) override;

private:
    friend class TweenHandle;
    enum class Property : uint8_t { LocalPosition, LocalScale, GroupAlpha, GraphicAlpha };
    // What every step reads, in one cache line; the rest of a tween lives in Extra.
    struct Slot {
        Object* target = nullptr;
        ObjectId targetId;
        double begin = 0.0;  // start + delay, in scaled seconds
        float duration = 0.0f;
        float inverseDuration = 0.0f;
        Vector3 from;
        Vector3 to;
        Property property = Property::LocalPosition;
        Ease ease = kDefaultEase;
        bool started = false;
        bool live = false;
        uint32_t generation = 1;
    };
    struct Extra {
        double made = 0.0;
        Delegate<> onComplete;
    };
    struct Active {
        uint32_t index;
        uint32_t generation;
    };

    TweenHandle Start(Object& target, Property property, Vector3 to, float duration);
    Slot* Find(uint32_t index, uint32_t generation);
    const Slot* Find(uint32_t index, uint32_t generation) const;
    void Release(uint32_t index);
    void Step();
    static Vector3 Read(const Slot& slot);
    static void Write(const Slot& slot, Vector3 value);

    std::vector<Slot> slots_;
    std::vector<Extra> extras_;  // by slot index
    std::vector<uint32_t> free_;
    std::vector<Active> active_;  // in the order made
    std::size_t activeCount_ = 0;
};

}  // namespace engine
