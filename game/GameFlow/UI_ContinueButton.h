#pragma once

#include "core/Events/SimpleEvent.h"
#include "core/ReactiveVariables/Variables.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "game/Levels/LevelSpawner.h"
#include "ui/UIElements/ButtonElement.h"

namespace trelk_game::Scripts {

/// The continue button of the level-complete screen, the only writer of the level counter: a
/// click adds 1 to the counter (its listeners are notified), spawns the level the new counter
/// names and raises the save event, so the save file receives the advanced counter in the
/// same click.
///
/// A click that cannot do all three does none of them, so the counter never moves without a
/// spawn and a save: a missing counter, spawner or save event, or a counter at the top of its
/// range (which would wrap to a negative value), is logged as an error and the click changes
/// nothing. Main thread only.
class UI_ContinueButton : public Trelk::Systems::Core::UIElements::ButtonElement {
public:
    /// The level counter. Serialized, like every field here.
    engine::Ref<Trelk::Systems::Core::ReactiveVariables::IntVariable> _currentLevel;
    /// Spawns the level.
    engine::Ref<Trelk::LevelSpawner> _levelSpawner;
    /// The event on which the storage system saves.
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _save_Event;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// The base OnClick, then the counter, the spawn and the save (see above).
    void OnClick() override;
};

}  // namespace trelk_game::Scripts
