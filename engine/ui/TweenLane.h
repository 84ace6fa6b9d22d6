#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/Ease.h"

namespace engine {

/// A lane's weak reference to a tween's target: Ref's generation test without Ref's test for an
/// empty reference, since an ended entry points at a generation no object has. Read only in
/// the module's steps and calls, while the World's registry lives.
template <class T>
class TweenTarget {
public:
    explicit TweenTarget(T& object)
        : object_(&object),
          generation_(object.Registry().GenerationSlot(object.Id().index)),
          expected_(object.Id().generation) {}

    /// True while the target exists and the entry has not ended; one load and one compare.
    bool IsLive() const { return *generation_ == expected_; }
    /// The target; only while IsLive().
    T& Get() const { return *object_; }
    /// The target while IsLive(), else nullptr.
    T* Find() const { return IsLive() ? object_ : nullptr; }
    bool HasEnded() const { return object_ == nullptr; }
    void End() {
        object_ = nullptr;
        generation_ = &kEnded;
    }

private:
    static constexpr uint32_t kEnded = 0;  // 0 never names a live object

    T* object_;
    const uint32_t* generation_;
    uint32_t expected_;
};

/// The running tweens of one kind of property (Tweens keeps one lane per kind), as parallel
/// arrays in the order the tweens were made: entry i of every array belongs to one tween, so
/// a step walks each array front to back and reads only what it needs. Owned and driven by
/// Tweens; an entry stays until the step after its tween ended, then Compact drops it.
template <class Target, class Value>
struct TweenLane {
    /// Marks an entry whose handle slot was already released (killed or completed).
    static constexpr uint32_t kNoSlot = UINT32_MAX;

    std::vector<TweenTarget<Target>> targets;
    std::vector<double> begins;           // start + delay, in scaled seconds
    std::vector<float> durations;         // seconds, >= 0
    std::vector<float> inverseDurations;  // 1 / duration; 0 for a duration of 0
    std::vector<Value> froms;
    std::vector<Value> tos;
    std::vector<Ease> eases;
    std::vector<uint8_t> waiting;     // 1 until the start value is read when the delay is over
    std::vector<uint64_t> sequences;  // the order made, across all lanes; ascending
    std::vector<uint32_t> slots;      // the handle's slot, or kNoSlot
    /// True once an entry ended, until Compact.
    bool hasEnded = false;
    /// Entries not ended, per ease (the last bucket counts stored numbers that name no ease),
    /// so a step knows when one ease serves the whole lane.
    std::array<uint32_t, 8> easeCounts{};
    /// Entries whose `waiting` is 1, so a step without any skips the test.
    std::size_t waitingCount = 0;

    static std::size_t EaseBucket(Ease ease) {
        const auto value = static_cast<unsigned>(ease);
        return value < 7 ? value : 7;
    }
    /// The ease of every entry not ended, or -1 when they differ (or name no ease).
    int UniformEase() const {
        int uniform = -1;
        for (std::size_t b = 0; b < easeCounts.size(); ++b) {
            if (easeCounts[b] == 0) continue;
            if (uniform != -1 || b == 7) return -1;
            uniform = static_cast<int>(b);
        }
        return uniform;
    }

    /// Number of entries, ended ones included.
    std::size_t Size() const { return targets.size(); }

    /// Adds a tween made now (its start value read, no delay yet) as the last entry.
    void Push(Target& target, double begin, float duration, Value from, Value to, Ease ease,
              uint64_t sequence, uint32_t slot) {
        targets.emplace_back(target);
        begins.push_back(begin);
        durations.push_back(duration);
        inverseDurations.push_back(duration > 0.0f ? 1.0f / duration : 0.0f);
        froms.push_back(from);
        tos.push_back(to);
        eases.push_back(ease);
        ++easeCounts[EaseBucket(ease)];
        waiting.push_back(0);
        sequences.push_back(sequence);
        slots.push_back(slot);
    }

    /// Sets the ease of entry i (not ended).
    void SetEase(std::size_t i, Ease ease) {
        --easeCounts[EaseBucket(eases[i])];
        eases[i] = ease;
        ++easeCounts[EaseBucket(ease)];
    }

    /// Sets whether entry i (not ended) still has its start value to read.
    void SetWaiting(std::size_t i, bool wait) {
        waitingCount = waitingCount - waiting[i] + (wait ? 1 : 0);
        waiting[i] = wait ? 1 : 0;
    }

    /// Ends entry i: no more writes; its slot (if not kNoSlot) is the caller's to release.
    /// Ending an ended entry does nothing.
    void End(std::size_t i) {
        if (targets[i].HasEnded()) return;
        --easeCounts[EaseBucket(eases[i])];
        SetWaiting(i, false);
        targets[i].End();
        slots[i] = kNoSlot;
        hasEnded = true;
    }

    /// The first entry made at or after `sequence` (Size() when none).
    std::size_t LowerBound(uint64_t sequence) const {
        return static_cast<std::size_t>(
            std::lower_bound(sequences.begin(), sequences.end(), sequence) - sequences.begin());
    }

    /// Drops the ended entries, keeping the order of the others, and calls moved(slot, position)
    /// for each kept entry that moved. Keeps the arrays' capacity.
    template <class Moved>
    void Compact(Moved moved) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < Size(); ++i) {
            if (targets[i].HasEnded()) continue;
            if (kept != i) {
                targets[kept] = targets[i];
                begins[kept] = begins[i];
                durations[kept] = durations[i];
                inverseDurations[kept] = inverseDurations[i];
                froms[kept] = froms[i];
                tos[kept] = tos[i];
                eases[kept] = eases[i];
                waiting[kept] = waiting[i];
                sequences[kept] = sequences[i];
                slots[kept] = slots[i];
                moved(slots[kept], kept);
            }
            ++kept;
        }
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(kept), targets.end());
        begins.resize(kept);
        durations.resize(kept);
        inverseDurations.resize(kept);
        froms.resize(kept);
        tos.resize(kept);
        eases.resize(kept);
        waiting.resize(kept);
        sequences.resize(kept);
        slots.resize(kept);
        hasEnded = false;
    }
};

}  // namespace engine
