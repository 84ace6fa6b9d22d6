#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>

namespace collections_detail {

/// True when `range` holds at least `wanted` elements that differ from one another by ==.
/// The random subset helpers check it before drawing, so their redraw loops always end.
/// Quadratic, and it stops as soon as enough are found; elements need only ==.
template <std::ranges::forward_range Range>
bool DistinctAtLeast(const Range& range, std::size_t wanted) {
    std::size_t distinct = 0;
    for (auto it = std::ranges::begin(range); it != std::ranges::end(range) && distinct < wanted;
         ++it) {
        if (std::find(std::ranges::begin(range), it, *it) == it) ++distinct;
    }
    return distinct >= wanted;
}

}  // namespace collections_detail
