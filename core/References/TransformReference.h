#pragma once

// The reference pair for a scene object's transform: the level spawner publishes the current
// level's root through it.

#include "core/References/ReferenceSetter.h"
#include "core/References/ScriptableReference.h"
#include "engine/Transform.h"

/// A reference asset holding a transform.
class TransformReference : public ScriptableReference<engine::Transform> {};

/// Publishes its own object's transform into a TransformReference when enabled.
class TransformReferenceSetter : public ReferenceSetter<engine::Transform> {};
