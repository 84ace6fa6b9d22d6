#pragma once

#include <vector>

namespace trelk_systems::Scripts::_Systems::Utility {

/// A list kept as a record inside an asset or component, for places that need a list of lists.
/// It has no behaviour. A new wrapper holds an empty list, which stands for the unset one (a
/// vector cannot be null).
template <class T>
class ListWrapper {
public:
    /// The wrapped elements, in order.
    std::vector<T> values;
};

}  // namespace trelk_systems::Scripts::_Systems::Utility
