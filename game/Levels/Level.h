#pragma once

#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Trelk {

/// One entry of the level cycle (a plain record of LevelsHandler's list, not the gameplay
/// level component of the same name).
struct Level {
    /// The template of the whole level: scenery, cars and the gameplay level component.
    engine::Ref<engine::SceneObject> prefab;

    void VisitFields(engine::FieldVisitor& visitor) { visitor.Field("prefab", prefab); }
};

}  // namespace Trelk
