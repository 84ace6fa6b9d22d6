#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "core/Collections/CollectionWarnings.h"

namespace collections_detail {

/// The swap shared by arrays and lists: exchanges the two elements when the larger index is
/// below the size, otherwise logs the swap warning with the indexes as given and leaves the
/// collection as it was. A negative index is std::out_of_range, as indexing with it would be.
template <class Collection>
Collection& SwapIndexes(Collection& collection, int first, int second) {
    if (first < 0 || second < 0) throw std::out_of_range("swap index is negative");
    const std::size_t count = collection.size();
    if (static_cast<std::size_t>(std::max(first, second)) >= count) {
        WarnSwap(first, second, count);
        return collection;
    }
    using std::swap;
    swap(collection[static_cast<std::size_t>(first)], collection[static_cast<std::size_t>(second)]);
    return collection;
}

}  // namespace collections_detail
