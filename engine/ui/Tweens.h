#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Vector3.h"
#include "engine/WorldModule.h"
#include "engine/ui/Ease.h"
#include "engine/ui/TweenHandle.h"
#include "engine/ui/TweenLane.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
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
///  - A step allocates nothing: tweens live in arrays that grow only when more run at once
///    than ever before. A completion callback that throws is reported in the engine's error
///    log; the other tweens go on. A completion callback that steps the module again does
///    nothing.
///  - Cost: a step walks the running tweens in dense arrays, one per kind of property, and
///    looks for completions only once one is due; UI moves under one parent share the
///    parent's rectangle.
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
    /// Number of tweens that have neither completed nor been killed; one whose target was
    /// destroyed counts until the next step ends it.
    std::size_t ActiveCount() const { return activeCount_; }

    /// Advances the tweens at FramePhase::Animation.
    void OnFramePhase(FramePhase phase) override;

private:
    friend class TweenHandle;
    // One lane per kind of property. A tween's lane follows from its target: a transform's
    // position goes to the UI lane when the transform is a RectTransform, which places the
    // object through the layout (a type that never changes for an object, so every tween of
    // one property sits in one lane, in the order made).
    enum class Kind : uint8_t { Position, UiPosition, Scale, GroupAlpha, GraphicAlpha };
    static constexpr int kKinds = 5;
    // What a handle names; the per-step data lives in the lanes.
    struct Slot {
        double made = 0.0;  // scaled seconds
        Delegate<> onComplete;
        uint32_t position = 0;  // in its lane
        uint32_t generation = 1;
        Kind kind = Kind::Position;
        bool live = false;
    };
    // A tween found to complete in the step under way, in the order made.
    struct Completion {
        uint64_t sequence;
        uint32_t position;
        Kind kind;
    };

    template <Kind K>
    auto& LaneOf();
    template <class F>
    void ForKind(Kind kind, F&& f);
    template <class F>
    void ForEachKind(F&& f);

    template <Kind K, class T, class V>
    TweenHandle Start(T& target, V to, float duration);
    template <Kind K, class T>
    static auto Read(const T& target);
    template <Kind K, class T, class V>
    static void Write(T& target, V value);
    Slot* Find(uint32_t index, uint32_t generation);
    const Slot* Find(uint32_t index, uint32_t generation) const;
    void Release(uint32_t index);
    void Kill(uint32_t index);
    void SetDelay(uint32_t index, float seconds);
    void SetEase(uint32_t index, Ease ease);

    void Step();
    void CollectCompletions(double now, uint64_t limit, const std::size_t* cursors);
    template <Kind K>
    void Advance(std::size_t first, std::size_t last, double now);
    template <Kind K, bool kAnyWaiting, class V>
    void WriteValues(std::size_t first, std::size_t n, double now, V* values);
    template <Kind K, class V>
    bool Begin(std::size_t position, double now, V& value);
    template <Kind K>
    void StepOne(std::size_t position, double now);
    template <Kind K>
    void EndLost(std::size_t position);
    void RunCallback(const Delegate<>& callback);

    TweenLane<Transform, Vector3> positions_;
    TweenLane<RectTransform, Vector3> uiPositions_;
    TweenLane<Transform, Vector3> scales_;
    TweenLane<CanvasGroup, float> groupAlphas_;
    TweenLane<Graphic, float> graphicAlphas_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<Completion> completions_;  // the step's; capacity kept for every tween
    uint64_t nextSequence_ = 0;
    // No tween completes before this scaled time (a lower bound: kills leave it low), so a step
    // before it looks for no completions.
    double earliestEnd_ = 0.0;
    std::size_t activeCount_ = 0;
    bool stepping_ = false;
    bool rescan_ = false;  // a delay changed during the step: look for completions again
};

}  // namespace engine
