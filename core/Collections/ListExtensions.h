#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <mutex>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/Collections/CollectionWarnings.h"
#include "core/Collections/DistinctCount.h"
#include "core/Collections/LockableList.h"
#include "core/Collections/SwapIndexes.h"
#include "core/Collections/WorldRandom.h"

/// A list the list helpers can edit: std::vector<T> or LockableList<T>.
template <class L>
concept EditableList = std::ranges::random_access_range<L> && std::ranges::sized_range<L> &&
    requires(L& list, const std::ranges::range_value_t<L>& value) {
    list.push_back(value);
    list.erase(list.begin());
};

/// Helpers for lists (std::vector or LockableList) and sequences (any forward range), called
/// with the list first: ListExtensions::AddUnique(names, "a"). Membership is the elements' ==.
/// A missing result is an empty std::optional; random draws come from the current World's
/// random source. Only PopFirst locks; the others expect the list not to change while they run.
class ListExtensions {
public:
    /// The items argument of the helpers that take several: a vector of the list's element type,
    /// so a braced list {a, b} reads as one.
    template <class L>
    using Items = std::vector<std::ranges::range_value_t<L>>;

    /// The element at one random position in [0, count) of `sequence`, which is counted and then
    /// walked again to that position. An empty sequence logs the empty warning and gives nothing.
    template <std::ranges::forward_range Sequence>
    static std::optional<std::ranges::range_value_t<Sequence>> GetRandom(const Sequence& sequence) {
        return GetRandom(sequence, [](const auto&) { return true; });
    }

    /// As GetRandom, over the elements for which `condition` holds.
    template <std::ranges::forward_range Sequence, class Condition>
    static std::optional<std::ranges::range_value_t<Sequence>> GetRandom(const Sequence& sequence,
                                                                         Condition condition) {
        std::size_t count = 0;
        for (const auto& element : sequence) {
            if (condition(element)) ++count;
        }
        if (count == 0) {
            collections_detail::WarnEmpty();
            return std::nullopt;
        }
        std::size_t position = collections_detail::RandomIndex(count);
        for (const auto& element : sequence) {
            if (!condition(element)) continue;
            if (position-- == 0) return element;
        }
        return std::nullopt;  // only if the sequence changed between the two walks
    }

    /// `count` different elements in drawing order, each drawn with GetRandom over the list and
    /// drawn again while the result already holds it. An empty list, or one with fewer than
    /// `count` elements, or fewer than `count` different ones (it could never fill), logs the
    /// list subset warning and gives nothing. A negative count is std::invalid_argument.
    template <EditableList L>
    static std::optional<Items<L>> GetRandomSubset(const L& list, int count) {
        if (count < 0) throw std::invalid_argument("count is negative");
        const auto wanted = static_cast<std::size_t>(count);
        if (list.empty() || list.size() < wanted ||
            !collections_detail::DistinctAtLeast(list, wanted)) {
            collections_detail::WarnListSubset();
            return std::nullopt;
        }
        Items<L> subset;
        subset.reserve(wanted);
        while (subset.size() < wanted) {
            const auto& drawn = list[collections_detail::RandomIndex(list.size())];
            if (std::find(subset.begin(), subset.end(), drawn) == subset.end()) {
                subset.push_back(drawn);
            }
        }
        return subset;
    }

    /// Removes the first occurrence of `item`, if any.
    template <EditableList L>
    static void RemoveIfContains(L& list, const std::ranges::range_value_t<L>& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }

    /// True when `list` exists (is not nullptr) and holds at least one element.
    template <EditableList L>
    static bool HasItems(const L* list) {
        return list != nullptr && !list->empty();
    }
    /// True when `list` holds at least one element.
    template <EditableList L>
    static bool HasItems(const L& list) {
        return !list.empty();
    }

    /// For each of `items` in order, removes its first occurrence, if any.
    template <EditableList L>
    static void RemoveAll(L& list, const Items<L>& items) {
        for (const auto& item : items) RemoveIfContains(list, item);
    }

    /// As ArrayExtensions::Swap, with the list's count in place of the length. Returns `list`.
    template <EditableList L>
    static L& Swap(L& list, int first, int second) {
        return collections_detail::SwapIndexes(list, first, second);
    }

    /// True when every one of `items` is in the list; true for no items.
    template <EditableList L>
    static bool ContainsAll(const L& list, const Items<L>& items) {
        return std::all_of(items.begin(), items.end(), [&](const auto& item) {
            return std::find(list.begin(), list.end(), item) != list.end();
        });
    }

    /// True when at least one of `items` is in the list; false for no items.
    template <EditableList L>
    static bool ContainsAny(const L& list, const Items<L>& items) {
        return std::any_of(items.begin(), items.end(), [&](const auto& item) {
            return std::find(list.begin(), list.end(), item) != list.end();
        });
    }

    /// Appends `items` in order. Returns `list`.
    template <EditableList L>
    static L& AddAll(L& list, const Items<L>& items) {
        for (const auto& item : items) list.push_back(item);
        return list;
    }

    /// Appends `item` when the list does not hold it yet.
    template <EditableList L>
    static void AddUnique(L& list, const std::ranges::range_value_t<L>& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }

    /// Takes the first element out of `list` while holding the list's own lock, so callers on
    /// several threads each get a different element. An empty list is std::out_of_range; the
    /// lock is released in every case. A plain std::vector has no lock of its own, so it is not
    /// taken here.
    template <class T>
    static T PopFirst(LockableList<T>& list) {
        std::lock_guard<std::mutex> lock(list.Mutex());
        if (list.empty()) throw std::out_of_range("PopFirst of an empty list");
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }
};
