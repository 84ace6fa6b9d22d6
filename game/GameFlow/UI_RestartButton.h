#pragma once

#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "game/Levels/LevelSpawner.h"
#include "ui/UIElements/ButtonElement.h"

namespace trelk_game::Scripts {

/// The restart button of the level-failed screen: a click spawns the current level again. The
/// counter is not touched and no save is asked for. Without a spawner the click logs the
/// set-up error and does nothing. Main thread only.
class UI_RestartButton : public Trelk::Systems::Core::UIElements::ButtonElement {
public:
    /// Spawns the level. Serialized.
    engine::Ref<Trelk::LevelSpawner> _levelSpawner;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// The base OnClick, then SpawnCurrentLevel on the spawner.
    void OnClick() override;
};

}  // namespace trelk_game::Scripts
