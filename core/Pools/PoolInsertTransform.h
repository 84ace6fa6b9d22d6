#pragma once

#include "core/Pools/PoolInsert.h"
#include "engine/Transform.h"

namespace Trelk::Systems::Utility {

/// Gives its object's transform back to a transform pool when disabled.
class PoolInsertTransform : public PoolInsert<engine::Transform> {};

}  // namespace Trelk::Systems::Utility
