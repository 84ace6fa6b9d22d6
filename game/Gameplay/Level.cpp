/*
 * Waits for a set of automatic drivers to finish, then raises one event after a delay. OnEnable
 * builds subscribedTo_, which serves twice: OnCarFinished takes its size as the number of reports
 * to wait for, and OnDisable walks it to unsubscribe. Enabling again rebuilds the list but keeps
 * the count of reports already received.
 */
#include "game/Gameplay/Level.h"

#include <string>

#include "core/Logging/LogHelper.h"
#include "engine/Delegate.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace trelk_project_base::trelk_game::Scripts::Gameplay {

void Level::OnEnable() {
    const std::string& name = GetSceneObject().Name();
    subscribedTo_.clear();
    for (std::size_t i = 0; i < _carControllers.size(); ++i) {
        engine::AutomaticDriver* driver = _carControllers[i].Get();
        if (driver == nullptr) {
            if (!reportedSetUp_) {
                LogHelper::LogError("Level '" + name + "': car entry " + std::to_string(i) +
                                        " is empty; the level does not wait for it",
                                    "", 0);
            }
            continue;
        }
        driver->onFinish.Subscribe(engine::Delegate<>::Bind<&Level::OnCarFinished>(this));
        // Recorded right beside the subscription so that the size equals the number of
        // subscriptions. Three entries with one empty give a size of 2, and the second report
        // completes the level.
        subscribedTo_.emplace_back(driver);
    }
    if (subscribedTo_.empty() && !reportedSetUp_) {
        LogHelper::LogError("Level '" + name + "' lists no car; it is never done", "", 0);
    }
    // Set only now, so that the first enable names every empty entry by its index and not just the
    // first.
    reportedSetUp_ = true;
}

void Level::OnDisable() {
    for (const engine::Ref<engine::AutomaticDriver>& entry : subscribedTo_) {
        if (engine::AutomaticDriver* driver = entry.Get()) {
            // The delegate is built afresh, so it has to bind the same method and object as the
            // one subscribed in OnEnable.
            driver->onFinish.Unsubscribe(engine::Delegate<>::Bind<&Level::OnCarFinished>(this));
        }
    }
    subscribedTo_.clear();
}

void Level::OnCarFinished() {
    ++_finishedCars;
    // With three cars, reports 1 and 2 return here and report 3 schedules the call. A fourth
    // report would pass as well and, through the Kill below, restart the delay instead of adding a
    // second call.
    if (_finishedCars < static_cast<int32_t>(subscribedTo_.size())) return;
    engine::Scheduler& scheduler = GetWorld().GetScheduler();
    scheduler.Kill(_delayedCall);
    _delayedCall = scheduler.CallDelayed(
        kDelay, [this] { RaiseLevelDone(); }, engine::RefBase(this));
}

void Level::RaiseLevelDone() {
    if (auto* done = _levelDone_Event.Get()) {
        done->Invoke();
    } else {
        LogHelper::LogError(
            "Level '" + GetSceneObject().Name() + "' has no level-done event; it completes nothing",
            "", 0);
    }
}

void Level::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    visitor.Field("_carControllers", _carControllers);
    visitor.Field("_levelDone_Event", _levelDone_Event);
}

}  // namespace trelk_project_base::trelk_game::Scripts::Gameplay
