/*
 * Maps the level counter, or the debug setting when it is not -1, to an entry of the level list,
 * and can also pick a random one.
 */
#include "game/Levels/LevelsHandler.h"

#include "engine/World.h"

namespace Trelk {

int32_t LevelsHandler::CurrentLevelIndex() const {
    if (_debugLevel != -1) return _debugLevel;
    const auto count = static_cast<int32_t>(levels.size());
    if (count == 0) return 0;
    const auto* counter = _currentLevel.Get();
    // C++'s remainder truncates toward zero, as the cycle's rule asks.
    return (counter != nullptr ? counter->Value() : 0) % count;
}

const Level* LevelsHandler::CurrentLevel() const {
    const auto count = static_cast<int32_t>(levels.size());
    if (count == 0) return nullptr;
    int32_t index = CurrentLevelIndex();
    // With 4 levels, counter -6 gives index -2, moved here to 2. A negative debug level is not
    // moved and fails the range test.
    if (_debugLevel == -1 && index < 0) index += count;
    if (index < 0 || index >= count) return nullptr;
    // Points into the vector, so it is valid only until the list is resized or replaced.
    return &levels[static_cast<std::size_t>(index)];
}

const Level* LevelsHandler::RandomLevel() {
    if (levels.empty()) return nullptr;
    const int index = GetWorld().GetRandom().Range(0, static_cast<int>(levels.size()));
    return &levels[static_cast<std::size_t>(index)];
}

void LevelsHandler::VisitFields(engine::FieldVisitor& visitor) {
    engine::Asset::VisitFields(visitor);
    visitor.Field("_currentLevel", _currentLevel);
    visitor.Field("_debugLevel", _debugLevel);
    visitor.Field("levels", levels);
}

}  // namespace Trelk
