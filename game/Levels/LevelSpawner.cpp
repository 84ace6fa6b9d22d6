/*
 * Replaces the level in the scene with a new copy of the current entry of the level list.
 * SpawnCurrentLevel asks LevelTemplate for the template, destroys the old instance, creates the
 * new one and then announces it. LevelTemplate does the checks and logging for the list, and a
 * null from it ends the spawn before the scene is touched.
 */
#include "game/Levels/LevelSpawner.h"

#include <string>

#include "core/Logging/ActionExtensions.h"
#include "core/Logging/LogHelper.h"
#include "engine/World.h"

namespace Trelk {

void LevelSpawner::Initialize() {
    TrelkSystem::Initialize();
    SpawnCurrentLevel();
    ActionExtensions::SafeInvoke(onSystemInitialized);
}

engine::SceneObject* LevelSpawner::LevelTemplate() const {
    const LevelsHandler* handler = _levelsHandler.Get();
    if (handler == nullptr) {
        LogHelper::LogError("LevelSpawner: no levels handler is set; no level is spawned", "", 0);
        return nullptr;
    }
    const std::string& name = handler->Name();
    const auto count = static_cast<int32_t>(handler->levels.size());
    if (count == 0) {
        LogHelper::LogError(
            "LevelSpawner: the level list of " + name + " is empty; no level is spawned", "", 0);
        return nullptr;
    }
    const int32_t index = handler->CurrentLevelIndex();
    const Level* level = handler->CurrentLevel();
    // With a non-empty list only a debug level gets here, since a counter's remainder always wraps
    // to an entry.
    if (level == nullptr) {
        LogHelper::LogError("LevelSpawner: debug level " + std::to_string(index) +
                                " is outside the level list of " + name + " (" +
                                std::to_string(count) + " levels); no level is spawned",
                            "", 0);
        return nullptr;
    }
    // The entry lies inside the list, so the subtraction gives its position after wrapping: 5
    // levels and counter -7 give index -2 but position 3.
    const auto spawned = static_cast<int32_t>(level - handler->levels.data());
    // A negative debug level has already returned above and a missing counter reads as 0, so the
    // counter exists here and can be dereferenced.
    if (index < 0) {
        // A counter only grows in play; a negative one comes from a damaged save. Counting
        // from the end keeps the player going instead of stuck.
        LogHelper::LogWarning("LevelSpawner: the level counter of " + name + " is negative (" +
                                  std::to_string(handler->_currentLevel->Value()) + "); level " +
                                  std::to_string(spawned) + " is spawned",
                              "", 0);
    }
    // A pinned debug level does not read the counter, so its absence matters only when the pin is
    // off.
    if (handler->_debugLevel == -1 && handler->_currentLevel.Get() == nullptr) {
        LogHelper::LogError("LevelSpawner: " + name + " has no level counter; level " +
                                std::to_string(spawned) + " is spawned",
                            "", 0);
    }
    engine::SceneObject* prefab = level->prefab.Get();
    if (prefab == nullptr) {
        LogHelper::LogError("LevelSpawner: level " + std::to_string(spawned) + " of " + name +
                                " has no template; no level is spawned",
                            "", 0);
    }
    return prefab;
}

void LevelSpawner::SpawnCurrentLevel() {
    // Checked before anything is destroyed: a spawn that cannot happen leaves the scene as it
    // is.
    const engine::Ref<engine::SceneObject> prefab = LevelTemplate();
    // The template is held in a Ref, not a raw pointer, so the second test below can notice that
    // it was destroyed.
    if (!prefab) return;
    engine::World& world = GetWorld();
    if (engine::SceneObject* old = _currentLevel.Get()) world.DestroyImmediate(*old);
    if (!prefab) {
        // The template was part of the level just destroyed (a set-up error of the content).
        LogHelper::LogError(
            "LevelSpawner: the level template was destroyed with the old level; "
            "no level is spawned",
            "", 0);
        return;
    }
    engine::SceneObject& level = world.Instantiate(*prefab);
    // Stored before the event is raised, so a listener that spawns again replaces this level
    // instead of leaving two in the scene.
    _currentLevel = &level;
    if (TransformReference* reference = _currentLevelTransform.Get()) {
        reference->thisReference = &level.GetTransform();
    } else {
        LogHelper::LogError("LevelSpawner: no transform reference is set for the new level", "", 0);
    }
    if (auto* started = _levelStarted_Event.Get()) {
        started->Invoke();
    } else {
        LogHelper::LogError("LevelSpawner: no level-started event is set", "", 0);
    }
}

void LevelSpawner::VisitFields(engine::FieldVisitor& visitor) {
    TrelkSystem::VisitFields(visitor);
    visitor.Field("_levelsHandler", _levelsHandler);
    visitor.Field("_levelStarted_Event", _levelStarted_Event);
    visitor.Field("_currentLevelTransform", _currentLevelTransform);
}

}  // namespace Trelk
