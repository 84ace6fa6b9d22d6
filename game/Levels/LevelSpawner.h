#pragma once

#include "core/Events/SimpleEvent.h"
#include "core/References/TransformReference.h"
#include "core/Systems/TrelkSystem.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/Levels/LevelsHandler.h"

namespace Trelk {

/// The framework system that keeps exactly one level in the scene. The start-up sequencer
/// initialises it, which spawns the first level; the continue and restart buttons spawn again.
///
/// A spawn, in this order: (1) the level in the scene, if any, is destroyed at once, inside
/// the call, so every component of it is disabled and destroyed (and every delayed call bound
/// to it dropped) before the new level exists; (2) the current level's template is instantiated
/// as a new root object, at the placement stored in the template; (3) it is kept as the current
/// level; (4) its transform is stored in `_currentLevelTransform` by plain assignment, so that
/// reference's change notifications are not raised; (5) the level-started event is raised. A
/// listener of that event therefore finds the new level in the reference and the old one gone.
///
/// Set-up errors of the data do not leave the game without a way on. An empty level list, a
/// debug level outside the list, an entry without a template or a missing levels handler is
/// logged as an error and the spawn does nothing at all (the level in the scene stays, no
/// level-started event); Initialize still reports the system initialised, so start-up
/// completes. A negative counter (a damaged save) spawns the level it names counted from the
/// end of the list (counter -1: the last level), with a warning. A missing level counter reads
/// as 0, and a missing level-started event or transform reference leaves that step out; each
/// is logged as an error, and the level is spawned all the same.
/// Main thread only.
class LevelSpawner : public Trelk::Systems::Core::TrelkSystem {
public:
    /// Where the current level comes from.
    engine::Ref<LevelsHandler> _levelsHandler;
    /// Raised after every spawn.
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _levelStarted_Event;
    /// Receives the root transform of each spawned level.
    engine::Ref<TransformReference> _currentLevelTransform;

    /// The base's begin line, the first spawn, then onSystemInitialized.
    void Initialize() override;
    /// Replaces the level in the scene by a fresh copy of the current level (see above).
    void SpawnCurrentLevel();

    /// The level instance now in the scene, or nullptr before the first spawn and once it was
    /// destroyed elsewhere.
    engine::SceneObject* CurrentLevelObject() const { return _currentLevel.Get(); }

    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    // The template to spawn, or nullptr after logging why there is none.
    engine::SceneObject* LevelTemplate() const;

    // Run-time state, not saved with the asset.
    engine::Ref<engine::SceneObject> _currentLevel;
};

}  // namespace Trelk
