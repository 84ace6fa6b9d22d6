#pragma once

#include <unordered_map>

#include "engine/Object.h"

namespace engine {

/// Copies serialized fields from one object to another of the same type. References to objects
/// in `remap` are replaced by their mapped copies; all others are kept as they are.
void CopySerializedFields(Object& source, Object& destination,
                          const std::unordered_map<const Object*, Object*>& remap);

}  // namespace engine
