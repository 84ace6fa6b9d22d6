#include "engine/ui/Tweens.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <exception>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Enough for the screens of a game; the arrays double beyond it.
constexpr std::size_t kInitialCapacity = 64;
constexpr double kNever = std::numeric_limits<double>::infinity();

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }

// The values of the tweens at `now`, kCount of them (or n, with kCount 0), eased by kEase for all
// of them or, with kEase -1, each by its own; `progress` holds their linear progress on the
// way. With one ease and a known count the loops have no branches (the in-out eases aside)
// and the compiler may use vector instructions. Delayed tweens get a value too, which the
// caller ignores.
template <int kEase, std::size_t kCount, class Value>
void Progress(std::size_t n, double now, const double* __restrict begins,
              const float* __restrict inverseDurations, const Value* __restrict froms,
              const Value* __restrict tos, const Ease* __restrict eases, float* __restrict progress,
              Value* __restrict values) {
    const std::size_t count = kCount != 0 ? kCount : n;
    for (std::size_t i = 0; i < count; ++i) {
        progress[i] = std::max(0.0f, static_cast<float>(now - begins[i]) * inverseDurations[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Ease ease = kEase < 0 ? eases[i] : static_cast<Ease>(kEase);
        values[i] = Lerp(froms[i], tos[i], Evaluate(ease, progress[i]));
    }
}

// Progress by the one ease of a lane (UniformEase() + 1: first the one for mixed eases).
template <std::size_t kCount, class Value, int... kEases>
constexpr auto ProgressTable(std::integer_sequence<int, kEases...>) {
    return std::array{&Progress<kEases - 1, kCount, Value>...};
}
template <std::size_t kCount, class Value>
constexpr auto kProgressByEase = ProgressTable<kCount, Value>(std::make_integer_sequence<int, 8>{});

template <class Lane>
void Reserve(Lane& lane, std::size_t capacity) {
    lane.targets.reserve(capacity);
    lane.begins.reserve(capacity);
    lane.durations.reserve(capacity);
    lane.inverseDurations.reserve(capacity);
    lane.froms.reserve(capacity);
    lane.tos.reserve(capacity);
    lane.eases.reserve(capacity);
    lane.waiting.reserve(capacity);
    lane.sequences.reserve(capacity);
    lane.slots.reserve(capacity);
}
}  // namespace

// ----- lanes by kind -----

template <Tweens::Kind K>
auto& Tweens::LaneOf() {
    if constexpr (K == Kind::Position) {
        return positions_;
    } else if constexpr (K == Kind::UiPosition) {
        return uiPositions_;
    } else if constexpr (K == Kind::Scale) {
        return scales_;
    } else if constexpr (K == Kind::GroupAlpha) {
        return groupAlphas_;
    } else {
        return graphicAlphas_;
    }
}

template <class F>
void Tweens::ForKind(Kind kind, F&& f) {
    switch (kind) {
        case Kind::Position:
            f(std::integral_constant<Kind, Kind::Position>{});
            return;
        case Kind::UiPosition:
            f(std::integral_constant<Kind, Kind::UiPosition>{});
            return;
        case Kind::Scale:
            f(std::integral_constant<Kind, Kind::Scale>{});
            return;
        case Kind::GroupAlpha:
            f(std::integral_constant<Kind, Kind::GroupAlpha>{});
            return;
        case Kind::GraphicAlpha:
            f(std::integral_constant<Kind, Kind::GraphicAlpha>{});
            return;
    }
}

template <class F>
void Tweens::ForEachKind(F&& f) {
    f(std::integral_constant<Kind, Kind::Position>{});
    f(std::integral_constant<Kind, Kind::UiPosition>{});
    f(std::integral_constant<Kind, Kind::Scale>{});
    f(std::integral_constant<Kind, Kind::GroupAlpha>{});
    f(std::integral_constant<Kind, Kind::GraphicAlpha>{});
}

template <Tweens::Kind K, class T>
auto Tweens::Read(const T& target) {
    if constexpr (K == Kind::Position || K == Kind::UiPosition) {
        return target.LocalPosition();
    } else if constexpr (K == Kind::Scale) {
        return target.LocalScale();
    } else if constexpr (K == Kind::GroupAlpha) {
        return target.Alpha();
    } else {
        return target.GetColor().a;
    }
}

template <Tweens::Kind K, class T, class V>
void Tweens::Write(T& target, V value) {
    if constexpr (K == Kind::Position || K == Kind::UiPosition) {
        target.SetLocalPosition(value);
    } else if constexpr (K == Kind::Scale) {
        target.SetLocalScale(value);
    } else if constexpr (K == Kind::GroupAlpha) {
        target.SetAlpha(value);
    } else {
        Color color = target.GetColor();
        color.a = value;
        target.SetColor(color);
    }
}

// ----- making and naming tweens -----

Tweens::Tweens(World& world) : WorldModule(world), earliestEnd_(kNever) {
    ForEachKind([this](auto kind) { Reserve(LaneOf<decltype(kind)::value>(), kInitialCapacity); });
    slots_.reserve(kInitialCapacity);
    free_.reserve(kInitialCapacity);
    completions_.reserve(kInitialCapacity);
}

TweenHandle Tweens::MoveLocal(Transform& target, Vector3 to, float duration) {
    if (RectTransform* rect = RectTransform::Of(&target)) {
        return Start<Kind::UiPosition>(*rect, to, duration);
    }
    return Start<Kind::Position>(target, to, duration);
}

TweenHandle Tweens::ScaleUniform(Transform& target, float to, float duration) {
    return Start<Kind::Scale>(target, Vector3{to, to, to}, duration);
}

TweenHandle Tweens::FadeAlpha(CanvasGroup& target, float to, float duration) {
    return Start<Kind::GroupAlpha>(target, to, duration);
}

TweenHandle Tweens::FadeAlpha(Graphic& target, float to, float duration) {
    return Start<Kind::GraphicAlpha>(target, to, duration);
}

template <Tweens::Kind K, class T, class V>
TweenHandle Tweens::Start(T& target, V to, float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        if (free_.capacity() < slots_.capacity()) free_.reserve(slots_.capacity());
    }
    auto& lane = LaneOf<K>();
    Slot& slot = slots_[index];
    slot.made = GetWorld().GetClock().Time();
    slot.onComplete = {};
    slot.position = static_cast<uint32_t>(lane.Size());
    slot.kind = K;
    slot.live = true;
    // NaN and negative durations complete at the first write.
    const float seconds = duration > 0.0f ? duration : 0.0f;
    // "From its current value": read now, so a tween made after another one on the same
    // property, in the same frame, does not start from the other's first write.
    lane.Push(target, slot.made, seconds, Read<K>(target), to, kDefaultEase, nextSequence_++,
              index);
    earliestEnd_ = std::min(earliestEnd_, slot.made + seconds);
    ++activeCount_;
    // A step lists its completions without allocating: room for every tween that exists.
    if (completions_.capacity() < slots_.size()) completions_.reserve(slots_.capacity());
    return TweenHandle(this, index, slot.generation);
}

Tweens::Slot* Tweens::Find(uint32_t index, uint32_t generation) {
    if (index >= slots_.size()) return nullptr;
    Slot& slot = slots_[index];
    return slot.live && slot.generation == generation ? &slot : nullptr;
}

const Tweens::Slot* Tweens::Find(uint32_t index, uint32_t generation) const {
    return const_cast<Tweens*>(this)->Find(index, generation);
}

void Tweens::Release(uint32_t index) {
    Slot& slot = slots_[index];
    slot.live = false;
    slot.onComplete = {};
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(index);
    --activeCount_;
}

void Tweens::Kill(uint32_t index) {
    const Slot& slot = slots_[index];
    ForKind(slot.kind, [&](auto kind) { LaneOf<decltype(kind)::value>().End(slot.position); });
    Release(index);
}

void Tweens::SetDelay(uint32_t index, float seconds) {
    const Slot& slot = slots_[index];
    ForKind(slot.kind, [&](auto kind) {
        auto& lane = LaneOf<decltype(kind)::value>();
        const std::size_t i = slot.position;
        lane.begins[i] = slot.made + (seconds > 0.0f ? seconds : 0.0);
        // A delayed tween reads its start when it begins, after whatever happened meanwhile.
        lane.SetWaiting(i, lane.begins[i] != slot.made);
        earliestEnd_ = std::min(earliestEnd_, lane.begins[i] + lane.durations[i]);
    });
    // Changed from a completion callback: the step under way may have to complete it now.
    if (stepping_) rescan_ = true;
}

void Tweens::SetEase(uint32_t index, Ease ease) {
    const Slot& slot = slots_[index];
    ForKind(slot.kind,
            [&](auto kind) { LaneOf<decltype(kind)::value>().SetEase(slot.position, ease); });
}

std::size_t Tweens::KillTweensOf(const Object& target) {
    std::size_t killed = 0;
    ForEachKind([&](auto kind) {
        auto& lane = LaneOf<decltype(kind)::value>();
        for (std::size_t i = 0; i < lane.Size(); ++i) {
            if (lane.targets[i].Find() != &target) continue;
            const uint32_t slot = lane.slots[i];
            lane.End(i);
            Release(slot);
            ++killed;
        }
    });
    return killed;
}

// ----- the step -----
//
// Each lane is walked front to back, in the order its tweens were made. Writes and reads of
// target properties are the only effects of a tween that does not complete, and tweens of one
// property share a lane, so the lanes may be walked one after the other. A completion runs
// outside code (its callback), which must see exactly the tweens made before it written and
// the later ones not yet; so the step first lists this step's completions in the order made
// and walks all lanes up to each one before completing it.

void Tweens::OnFramePhase(FramePhase phase) {
    if (phase == FramePhase::Animation) Step();
}

void Tweens::Step() {
    if (stepping_) return;  // a completion callback stepping the module again: ignored
    stepping_ = true;
    const double now = GetWorld().GetClock().Time();
    // Tweens made by completion callbacks during this step wait for the next.
    const uint64_t limit = nextSequence_;
    std::size_t cursors[kKinds] = {};  // per lane: the entries before it are stepped
    completions_.clear();
    rescan_ = false;
    // The completion test is kTimeTolerance wide; twice that covers the rounding of begin +
    // duration against now - begin.
    if (now + 2.0 * kTimeTolerance >= earliestEnd_) CollectCompletions(now, limit, cursors);
    for (std::size_t k = 0; k < completions_.size(); ++k) {
        const Completion c = completions_[k];
        ForEachKind([&](auto kind) {
            constexpr Kind kKind = decltype(kind)::value;
            std::size_t& cursor = cursors[static_cast<int>(kKind)];
            const std::size_t last = LaneOf<kKind>().LowerBound(c.sequence);
            if (cursor < last) Advance<kKind>(cursor, last, now);
            cursor = std::max(cursor, last);
        });
        cursors[static_cast<int>(c.kind)] = c.position + 1;
        ForKind(c.kind, [&](auto kind) { StepOne<decltype(kind)::value>(c.position, now); });
        if (rescan_) {  // a callback changed a delay: list the rest again
            rescan_ = false;
            completions_.resize(k + 1);
            CollectCompletions(now, limit, cursors);
        }
    }
    ForEachKind([&](auto kind) {
        constexpr Kind kKind = decltype(kind)::value;
        auto& lane = LaneOf<kKind>();
        const std::size_t cursor = cursors[static_cast<int>(kKind)];
        const std::size_t last = lane.LowerBound(limit);
        if (cursor < last) Advance<kKind>(cursor, last, now);
        if (lane.hasEnded) {
            lane.Compact([this](uint32_t slot, std::size_t position) {
                slots_[slot].position = static_cast<uint32_t>(position);
            });
        }
    });
    stepping_ = false;
}

void Tweens::CollectCompletions(double now, uint64_t limit, const std::size_t* cursors) {
    const std::size_t first = completions_.size();
    double earliest = kNever;
    ForEachKind([&](auto kind) {
        constexpr Kind kKind = decltype(kind)::value;
        const auto& lane = LaneOf<kKind>();
        const std::size_t cursor = cursors[static_cast<int>(kKind)];
        for (std::size_t i = 0; i < lane.Size(); ++i) {
            if (lane.targets[i].HasEnded()) continue;
            const double elapsed = now - lane.begins[i];
            if (elapsed + kTimeTolerance >= lane.durations[i] && i >= cursor &&
                lane.sequences[i] < limit) {
                completions_.push_back({lane.sequences[i], static_cast<uint32_t>(i), kKind});
            } else {
                earliest = std::min(earliest, lane.begins[i] + lane.durations[i]);
            }
        }
    });
    std::sort(completions_.begin() + static_cast<std::ptrdiff_t>(first), completions_.end(),
              [](const Completion& a, const Completion& b) { return a.sequence < b.sequence; });
    earliestEnd_ = earliest;
}

// The hot loop: entries [first, last) of lane K, none of which completes in this step. It
// runs in chunks of two passes: the first works out the values from the lane's arrays alone,
// the second tests each target and writes it.
template <Tweens::Kind K>
void Tweens::Advance(std::size_t first, std::size_t last, double now) {
    auto& lane = LaneOf<K>();
    using Value = std::remove_cvref_t<decltype(lane.froms[0])>;
    constexpr std::size_t kChunk = 128;
    float progress[kChunk];
    Value values[kChunk];
    const int uniformEase = lane.UniformEase();
    for (std::size_t chunk = first; chunk < last; chunk += kChunk) {
        const std::size_t n = std::min(kChunk, last - chunk);
        // A whole chunk has a known length, which lets the compiler use vector instructions.
        const auto& fill = n == kChunk ? kProgressByEase<kChunk, Value> : kProgressByEase<0, Value>;
        fill[uniformEase + 1](n, now, &lane.begins[chunk], &lane.inverseDurations[chunk],
                              &lane.froms[chunk], &lane.tos[chunk], &lane.eases[chunk], progress,
                              values);
        // The test for a delay only while some tween of the lane waits.
        if (lane.waitingCount != 0) {
            WriteValues<K, true>(chunk, n, now, values);
        } else {
            WriteValues<K, false>(chunk, n, now, values);
        }
    }
}

// The second pass: entries [first, first + n) of lane K take values[0, n). Only the rare paths
// (a lost target, a delay ending) leave the loop; neither moves the lane's arrays.
template <Tweens::Kind K, bool kAnyWaiting, class V>
void Tweens::WriteValues(std::size_t first, std::size_t n, double now, V* values) {
    auto& lane = LaneOf<K>();
    const auto* const targets = lane.targets.data() + first;
    const uint8_t* const waiting = lane.waiting.data() + first;
    // UI moves place their object in the parent's rectangle, which nothing in this loop can
    // change (tweens write positions, scales and alphas, never sizes): siblings share it.
    [[maybe_unused]] const Transform* rectParent = nullptr;
    [[maybe_unused]] Rect parentRect;
    for (std::size_t j = 0; j < n; ++j) {
        if (!targets[j].IsLive()) [[unlikely]] {
            EndLost<K>(first + j);
            continue;
        }
        auto* const target = &targets[j].Get();
        if (kAnyWaiting && waiting[j] != 0) [[unlikely]] {
            if (!Begin<K>(first + j, now, values[j])) continue;  // still in its delay
        }
        assert(now - lane.begins[first + j] + kTimeTolerance < lane.durations[first + j]);
        if constexpr (K == Kind::UiPosition) {
            if (rectParent == nullptr || target->Parent() != rectParent) {
                rectParent = target->Parent();
                parentRect = target->ParentRect();
            }
            target->SetLocalPosition(values[j], parentRect);
        } else {
            Write<K>(*target, values[j]);
        }
    }
}

// A delayed entry whose delay may be over: reads its start value and works out its value now;
// false while the delay lasts.
template <Tweens::Kind K, class V>
bool Tweens::Begin(std::size_t position, double now, V& value) {
    auto& lane = LaneOf<K>();
    const double elapsed = now - lane.begins[position];
    if (elapsed < -kTimeTolerance) return false;
    lane.froms[position] = Read<K>(lane.targets[position].Get());
    lane.SetWaiting(position, false);
    const float t = std::max(0.0f, static_cast<float>(elapsed) * lane.inverseDurations[position]);
    value = Lerp(lane.froms[position], lane.tos[position], Evaluate(lane.eases[position], t));
    return true;
}

// One entry, completion included: the step's rules in full.
template <Tweens::Kind K>
void Tweens::StepOne(std::size_t position, double now) {
    auto& lane = LaneOf<K>();
    auto* target = lane.targets[position].Find();
    if (target == nullptr) {
        EndLost<K>(position);
        return;
    }
    const double elapsed = now - lane.begins[position];
    if (elapsed < -kTimeTolerance) return;  // still in its delay
    if (lane.waiting[position] != 0) {
        lane.froms[position] = Read<K>(*target);
        lane.SetWaiting(position, false);
    }
    if (elapsed + kTimeTolerance < lane.durations[position]) {
        const float t =
            std::max(0.0f, static_cast<float>(elapsed) * lane.inverseDurations[position]);
        Write<K>(*target,
                 Lerp(lane.froms[position], lane.tos[position], Evaluate(lane.eases[position], t)));
        return;
    }
    Write<K>(*target, lane.tos[position]);
    const uint32_t slot = lane.slots[position];
    lane.End(position);
    // Copied out and released first: the callback may make tweens, which can move the pool.
    const Delegate<> callback = slots_[slot].onComplete;
    Release(slot);
    RunCallback(callback);
}

// A tween whose target was destroyed (or that was killed) leaves without a word.
template <Tweens::Kind K>
void Tweens::EndLost(std::size_t position) {
    auto& lane = LaneOf<K>();
    const uint32_t slot = lane.slots[position];
    lane.End(position);
    if (slot != std::remove_reference_t<decltype(lane)>::kNoSlot) Release(slot);
}

void Tweens::RunCallback(const Delegate<>& callback) {
    if (!callback || callback.IsTargetDestroyed()) return;
    try {
        callback();
    } catch (const std::exception& e) {
        GetWorld().GetLog().Error(std::string("Tween completion callback failed: ") + e.what());
    } catch (...) {
        GetWorld().GetLog().Error("Tween completion callback failed: unknown exception");
    }
}

// ----- TweenHandle -----

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (owner_ != nullptr && owner_->Find(index_, generation_) != nullptr) {
        owner_->SetEase(index_, ease);
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (owner_ != nullptr && owner_->Find(index_, generation_) != nullptr) {
        owner_->SetDelay(index_, seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(const Delegate<>& callback) {
    if (owner_ != nullptr) {
        if (Tweens::Slot* slot = owner_->Find(index_, generation_)) slot->onComplete = callback;
    }
    return *this;
}

void TweenHandle::Kill() {
    if (owner_ != nullptr && owner_->Find(index_, generation_) != nullptr) owner_->Kill(index_);
}

bool TweenHandle::IsActive() const {
    return owner_ != nullptr && owner_->Find(index_, generation_) != nullptr;
}

}  // namespace engine
