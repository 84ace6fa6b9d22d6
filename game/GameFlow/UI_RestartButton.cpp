/*
 * Extends the base button's click so that it also respawns the current level through the
 * referenced spawner, or logs an error when that reference is empty.
 */
#include "game/GameFlow/UI_RestartButton.h"

#include "core/Logging/LogHelper.h"
#include "engine/SceneObject.h"

namespace trelk_game::Scripts {

void UI_RestartButton::OnClick() {
    // Comes before the spawner check, so the base handling also runs for a button without one.
    ButtonElement::OnClick();
    if (Trelk::LevelSpawner* spawner = _levelSpawner.Get()) {
        spawner->SpawnCurrentLevel();
    } else {
        LogHelper::LogError("UI_RestartButton on '" + GetSceneObject().Name() +
                                "' has no level spawner; the click does not restart",
                            "", 0);
    }
}

void UI_RestartButton::VisitFields(engine::FieldVisitor& visitor) {
    ButtonElement::VisitFields(visitor);
    visitor.Field("_levelSpawner", _levelSpawner);
}

}  // namespace trelk_game::Scripts
