#pragma once

#include <cstdint>
#include <vector>

#include "core/ReactiveVariables/Variables.h"
#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "game/Levels/Level.h"

namespace Trelk {

/// The endless cycle of levels: the level templates in playing order and the player's level
/// counter, which wraps around the list (after the last level the first comes again). A debug
/// setting pins one level. Nothing here changes the counter: the continue button advances it
/// and the storage system saves and restores it. Main thread only.
class LevelsHandler : public engine::Asset {
public:
    /// The level counter: how many levels the player has continued past. Only its value is
    /// read; a missing counter reads as 0.
    engine::Ref<Trelk::Systems::Core::ReactiveVariables::IntVariable> _currentLevel;
    /// -1 means off; any other value is the level index, whatever the counter says.
    int32_t _debugLevel = -1;
    /// The level cycle, in playing order.
    std::vector<Level> levels;

    /// `_debugLevel` unchanged when it is not -1 (no range test); otherwise the counter's
    /// remainder by the number of levels, with the sign of the counter (a negative counter
    /// gives a negative index). 0 for an empty list, which has nothing to divide by.
    int32_t CurrentLevelIndex() const;
    /// The entry CurrentLevelIndex names. A negative index from a negative counter (a damaged
    /// save) counts from the end of the list, so counter -1 names the last level; nullptr for
    /// an empty list or a debug level outside the list.
    const Level* CurrentLevel() const;
    /// A uniformly random entry (from the World's random source), or nullptr for an empty
    /// list.
    const Level* RandomLevel();

    void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace Trelk
