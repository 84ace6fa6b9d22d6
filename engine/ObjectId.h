#pragma once

#include <cstdint>

namespace engine {

/// Identity of an engine object: a slot of the registry and the slot's generation when the object
/// was made. A destroyed object's id never matches again, so stale ids test as empty.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

}  // namespace engine
