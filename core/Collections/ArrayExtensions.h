#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/Collections/CollectionWarnings.h"
#include "core/Collections/DistinctCount.h"
#include "core/Collections/Grid.h"
#include "core/Collections/SwapIndexes.h"
#include "core/Collections/WorldRandom.h"

/// Helpers for arrays (std::vector) and two-dimensional arrays (Grid), called with the array
/// first: ArrayExtensions::Swap(cards, 0, 2). Equality is the element's operator==. A missing
/// result is an empty std::optional; random draws come from the current World's random source.
class ArrayExtensions {
public:
    /// True when an element equals `item`, scanning from index 0.
    template <class T>
    static bool Contains(const std::vector<T>& array, const std::type_identity_t<T>& item) {
        return std::find(array.begin(), array.end(), item) != array.end();
    }

    /// The element at one random index in [0, size); an empty array logs the empty warning and
    /// gives nothing.
    template <class T>
    static std::optional<T> GetRandom(const std::vector<T>& array) {
        if (array.empty()) {
            collections_detail::WarnEmpty();
            return std::nullopt;
        }
        return array[collections_detail::RandomIndex(array.size())];
    }

    /// The cell at a random row in [0, rows), then a random column in [0, columns): two draws,
    /// in that order. A grid without cells is std::out_of_range, as indexing it would be.
    template <class T>
    static T GetRandom(const Grid<T>& grid) {
        if (grid.Empty()) throw std::out_of_range("grid has no cells");
        const std::size_t row = collections_detail::RandomIndex(grid.Rows());
        const std::size_t column = collections_detail::RandomIndex(grid.Columns());
        return grid(row, column);
    }

    /// `count` different elements in drawing order: each position is drawn with GetRandom and
    /// drawn again while it equals an element already placed. An empty array, or one with fewer
    /// than `count` elements, or fewer than `count` different ones (it could never fill), logs
    /// the array subset warning and gives nothing. A negative count is std::invalid_argument.
    template <class T>
    static std::optional<std::vector<T>> GetRandomSubset(const std::vector<T>& array, int count) {
        if (count < 0) throw std::invalid_argument("count is negative");
        const auto wanted = static_cast<std::size_t>(count);
        if (array.empty() || array.size() < wanted ||
            !collections_detail::DistinctAtLeast(array, wanted)) {
            collections_detail::WarnArraySubset();
            return std::nullopt;
        }
        std::vector<T> subset;
        subset.reserve(wanted);
        while (subset.size() < wanted) {
            const T& drawn = array[collections_detail::RandomIndex(array.size())];
            if (!Contains(subset, drawn)) subset.push_back(drawn);
        }
        return subset;
    }

    /// A new array without the element at `index`, the others in order; an index outside the
    /// array is std::out_of_range.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& array, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
            throw std::out_of_range("index is outside the array");
        }
        std::vector<T> result;
        result.reserve(array.size() - 1);
        result.insert(result.end(), array.begin(), array.begin() + index);
        result.insert(result.end(), array.begin() + index + 1, array.end());
        return result;
    }

    /// Exchanges two elements when the larger index is below the size; otherwise logs the swap
    /// warning and changes nothing. Returns `array`. Negative indexes are std::out_of_range.
    template <class T>
    static std::vector<T>& Swap(std::vector<T>& array, int first, int second) {
        return collections_detail::SwapIndexes(array, first, second);
    }

    /// Calls `action` with each element in index order.
    template <class T, class Action>
    static void ForEach(const std::vector<T>& array, Action&& action) {
        for (const T& element : array) action(element);
    }

    /// The first element equal to `item`, or nothing.
    template <class T>
    static std::optional<T> Find(const std::vector<T>& array, const std::type_identity_t<T>& item) {
        auto it = std::find(array.begin(), array.end(), item);
        if (it == array.end()) return std::nullopt;
        return *it;
    }
};
