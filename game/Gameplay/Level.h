#pragma once

#include <cstdint>
#include <vector>

#include "core/Events/SimpleEvent.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/vehicle/AutomaticDriver.h"

namespace trelk_project_base::trelk_game::Scripts::Gameplay {

/// The gameplay level on a level's root object (not the level-list entry Trelk::Level): it
/// counts the finish reports (onFinish) of the automatic drivers it lists and raises the
/// level-done event kDelay seconds after the report that completes the count. The count starts
/// at 0 with each level instance and never goes down; reports are heard while the component is
/// enabled. The done call is bound to this component: destroying it (alone, or with the level
/// at a respawn) cancels it.
///
/// Timing (engine/World.h): a driver reports inside a fixed physics step (the Physics phase),
/// and the done call runs in the scheduler step (phase 4) of the first frame at or after kDelay
/// seconds of scaled time from the frame of the report.
///
/// Set-up errors of the template, logged once, when the component is first enabled: an empty
/// entry of the car list is skipped and the level waits only for the cars listed (a count of
/// the entries subscribed to, so a car listed twice reports twice); a level that lists no car,
/// or only empty entries, is never done. A missing level-done event is logged when it would be
/// raised. Main thread only.
class Level : public engine::Component {
public:
    /// Seconds from the last finish report to the level-done event.
    static constexpr double kDelay = 1.0;

    /// The cars that must finish for the level to be done. Serialized; set on the template.
    std::vector<engine::Ref<engine::AutomaticDriver>> _carControllers;
    /// Raised kDelay seconds after the last car finished. Serialized; set on the template.
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _levelDone_Event;

    /// One finish report: counts it and, once every listed car has reported, schedules the
    /// done call (cancelling a pending one).
    void OnCarFinished();
    /// Raises the level-done event.
    void RaiseLevelDone();

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t _finishedCars = 0;
    // The pending done call.
    engine::TaskHandle _delayedCall;
    // The drivers subscribed to at enable, in list order; disable leaves these very ones.
    std::vector<engine::Ref<engine::AutomaticDriver>> subscribedTo_;
    bool reportedSetUp_ = false;
};

}  // namespace trelk_project_base::trelk_game::Scripts::Gameplay
