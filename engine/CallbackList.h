#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Delegate.h"

namespace engine {

/// An ordered list of subscribers, the type behind every callback field of the framework.
///
/// Rules, including changes made while a raise runs:
///  - Subscribe appends, so subscribers run in subscription order; duplicates are allowed.
///  - Unsubscribe removes the most recent equal entry; RemoveAll removes every equal entry.
///  - A raise calls exactly the subscribers present when it began: one subscribed during the
///    raise first runs in the next raise, one removed during the raise still runs in this one if
///    it comes later in the order. Nested raises follow the same rule from their own start.
///  - A subscriber whose target is an engine object that has been destroyed is skipped, without
///    a report (its memory is gone; calling it would be a use after free).
///  - A subscriber that throws ends the raise; the exception reaches the caller of Raise.
///  - A raise allocates nothing. Removals during a raise only mark the entry; the list is
///    compacted when the outermost raise ends.
template <class... Args>
class CallbackList {
public:
    using Subscriber = Delegate<Args...>;

    void Subscribe(const Subscriber& subscriber) {
        entries_.push_back({subscriber, kLive});
        ++live_;
    }

    /// Removes the most recent equal entry; returns false when there was none.
    bool Unsubscribe(const Subscriber& subscriber) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (entries_[i].removedAt == kLive && entries_[i].subscriber == subscriber) {
                Remove(i);
                return true;
            }
        }
        return false;
    }

    /// Removes every equal entry; returns how many were removed.
    std::size_t RemoveAll(const Subscriber& subscriber) {
        std::size_t removed = 0;
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (entries_[i].removedAt == kLive && entries_[i].subscriber == subscriber) {
                Remove(i);
                ++removed;
            }
        }
        return removed;
    }

    /// True when no subscriber is registered (an empty list and a missing list are the same).
    bool Empty() const { return live_ == 0; }
    /// Number of registered subscribers.
    std::size_t Count() const { return live_; }
    void Clear() {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (entries_[i].removedAt == kLive) Remove(i);
        }
    }

    /// Calls every subscriber present now, in order, skipping destroyed targets.
    void Raise(const Args&... args) {
        const std::size_t count = entries_.size();
        if (count == 0) return;
        const uint64_t start = ++stamp_;
        RaiseScope scope(*this);
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = entries_[i];
            // Removed before this raise began: not called. Removed later: still called. One
            // branch for both tests: this loop is the cost of every raise.
            if ((entry.removedAt < start) | entry.subscriber.IsTargetDestroyed()) continue;
            // No copy: a delegate's call reads everything it needs from the entry before the
            // subscriber's code runs, so the subscriber may subscribe and move the storage.
            entry.subscriber(args...);
        }
    }

private:
    static constexpr uint64_t kLive = std::numeric_limits<uint64_t>::max();

    struct Entry {
        Subscriber subscriber;
        uint64_t removedAt;  // the stamp of the removal, or kLive
    };

    void Remove(std::size_t i) {
        --live_;
        if (depth_ == 0) {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            entries_[i].removedAt = ++stamp_;
            hasRemoved_ = true;
        }
    }

    // Ends a raise even when a subscriber throws, and compacts after the outermost one.
    struct RaiseScope {
        CallbackList& list;
        explicit RaiseScope(CallbackList& l) : list(l) { ++list.depth_; }
        ~RaiseScope() {
            if (--list.depth_ == 0 && list.hasRemoved_) list.Compact();
        }
    };

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removedAt != kLive; });
        hasRemoved_ = false;
    }

    std::vector<Entry> entries_;
    std::size_t live_ = 0;
    uint64_t stamp_ = 0;
    uint32_t depth_ = 0;
    bool hasRemoved_ = false;
};

/// The engine's event: a callback list whose removal takes every equal registration and whose
/// raise skips listeners whose target object was destroyed, without a report.
template <class... Args>
class EngineEvent {
public:
    using Listener = Delegate<Args...>;

    void AddListener(const Listener& listener) { list_.Subscribe(listener); }
    void RemoveListener(const Listener& listener) { list_.RemoveAll(listener); }
    void Invoke(const Args&... args) { list_.Raise(args...); }
    std::size_t ListenerCount() const { return list_.Count(); }

private:
    CallbackList<Args...> list_;
};

}  // namespace engine
