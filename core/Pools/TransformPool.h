#pragma once

#include "core/Pools/ComponentPool.h"
#include "engine/Transform.h"

/// The pool asset that scenes use: it hands out the transforms of copies of its prefab.
class TransformPool : public ComponentPool<engine::Transform> {};
