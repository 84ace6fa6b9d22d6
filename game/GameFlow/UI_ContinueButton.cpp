/*
 * Advances the level counter, spawns the level and raises the save event, in that order, after
 * checking everything that could prevent it.
 */
#include "game/GameFlow/UI_ContinueButton.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/Logging/LogHelper.h"
#include "engine/SceneObject.h"

namespace trelk_game::Scripts {

void UI_ContinueButton::OnClick() {
    // The base click behaviour runs even when the click is refused below.
    ButtonElement::OnClick();
    const std::string prefix = "UI_ContinueButton on '" + GetSceneObject().Name() + "' ";
    auto* counter = _currentLevel.Get();
    Trelk::LevelSpawner* spawner = _levelSpawner.Get();
    auto* save = _save_Event.Get();
    if (counter == nullptr || spawner == nullptr || save == nullptr) {
        // Names only the first missing reference, in the order counter, spawner, save event.
        const char* missing = counter == nullptr   ? "level counter"
                              : spawner == nullptr ? "level spawner"
                                                   : "save event";
        LogHelper::LogError(
            prefix + "has no " + std::string(missing) + "; the click does not continue", "", 0);
        return;
    }
    const int32_t value = counter->Value();
    // Must come before the addition, because signed overflow is undefined behaviour in C++.
    if (value == std::numeric_limits<int32_t>::max()) {
        LogHelper::LogError(prefix + "cannot continue: the level counter " + counter->Name() +
                                " is at its largest value (" + std::to_string(value) + ")",
                            "", 0);
        return;
    }
    // The counter goes first because the spawn and the save take no level argument: from 4 it
    // becomes 5, and both then run with 5 in place.
    counter->SetValue(value + 1);
    spawner->SpawnCurrentLevel();
    save->Invoke();
}

void UI_ContinueButton::VisitFields(engine::FieldVisitor& visitor) {
    ButtonElement::VisitFields(visitor);
    visitor.Field("_currentLevel", _currentLevel);
    visitor.Field("_levelSpawner", _levelSpawner);
    visitor.Field("_save_Event", _save_Event);
}

}  // namespace trelk_game::Scripts
