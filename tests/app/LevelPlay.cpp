/*
 * Simulates a level frame by frame and reports how each car fared. The car hook puts a contact
 * counter on every car of the template, so the instantiated copy carries them as well. Each pass
 * of the loop applies the taps that are due, notes new finishes, decides whether to stop and only
 * then steps a frame; the counters are read once at the end.
 */
#include "tests/app/LevelPlay.h"

#include <algorithm>

#include "app/Levels/GameCamera.h"
#include "app/Levels/LevelBuilder.h"
#include "engine/physics/Collision.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "engine/vehicle/VehicleController.h"
#include "tests/support/TestWorld.h"

namespace app_testing {

namespace {

// Counts every contact its car begins, and when the first one came.
class CollisionCounter final : public engine::Component {
public:
    int count = 0;
    double first = -1.0;
    double levelStart = 0.0;

protected:
    void OnCollisionEnter(const engine::Collision& /*other*/) override {
        // The comparison sees the count before the increment, so only the first contact sets the
        // time.
        if (count++ == 0) first = GetWorld().GetClock().Time() - levelStart;
    }
};

// Seconds watched after the last car finished: a car rolls to a stop in well under that.
constexpr double kSettleSeconds = 4.0;

}  // namespace

int PlayResult::Collisions() const {
    int total = 0;
    for (const CarOutcome& car : cars) total += car.collisions;
    return total;
}

bool PlayResult::AllFinished() const {
    return std::all_of(cars.begin(), cars.end(), [](const CarOutcome& c) { return c.finished; });
}

PlayResult PlayLevel(const app::LevelDesign& level, const std::vector<app::Tap>& taps,
                     double limitSeconds) {
    testing_support::TestWorld t;
    app::CreateGameCamera(t.world);
    app::LevelDecorators decorators;
    decorators.car = [](engine::SceneObject& car) { car.AddComponent<CollisionCounter>(); };
    engine::SceneObject& original = app::BuildLevelTemplate(t.world, level, decorators);
    engine::SceneObject& instance = t.world.Instantiate(original);
    const std::vector<engine::AutomaticDriver*> drivers =
        instance.GetComponentsInChildren<engine::AutomaticDriver>();
    const std::vector<CollisionCounter*> counters =
        instance.GetComponentsInChildren<CollisionCounter>();
    const double start = t.world.GetClock().Time();
    for (CollisionCounter* counter : counters) counter->levelStart = start;

    std::vector<app::Tap> pending = taps;
    // Lets the loop below walk the taps with one index; taps at equal times keep their order in
    // the schedule.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const app::Tap& a, const app::Tap& b) { return a.time < b.time; });
    PlayResult result;
    result.cars.resize(drivers.size());
    double allFinishedAt = -1.0;
    std::size_t next = 0;
    for (;;) {
        const double now = t.world.GetClock().Time() - start;
        // A touch reaches the car in the Input phase of the frame that follows it, before any
        // physics step of that frame: the same as setting the flags between two frames.
        while (next < pending.size() && pending[next].time <= now + 1e-9) {
            auto* car = drivers[static_cast<std::size_t>(pending[next].car)]
                            ->GetSceneObject()
                            .GetComponent<engine::VehicleController>();
            car->SetEngineRunning(true);
            car->SetCanControl(true);
            ++next;
        }
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            // Finishes are noticed between frames, so finishTime is the clock after the frame that
            // set the flag. The second test keeps later passes from overwriting it.
            if (drivers[i]->isFinished && !result.cars[i].finished) {
                result.cars[i].finished = true;
                result.cars[i].finishTime = now;
            }
        }
        if (allFinishedAt < 0.0 && result.AllFinished()) allFinishedAt = now;
        // If the last car finishes at 20 s, play goes on until 24 s, unless limitSeconds comes
        // first.
        if (allFinishedAt >= 0.0 && now >= allFinishedAt + kSettleSeconds) break;
        if (now >= limitSeconds) break;
        t.Frames(1);
    }
    for (std::size_t i = 0; i < drivers.size(); ++i) {
        // Pairs counters and drivers by index, which needs both lists in the same car order with
        // one counter per car.
        result.cars[i].collisions = counters[i]->count;
        result.cars[i].position = drivers[i]->GetTransform().Position();
        // A negative first means that this car had no contact, so it must not win the search for
        // the earliest one.
        if (counters[i]->first >= 0.0 &&
            (result.firstCollision < 0.0 || counters[i]->first < result.firstCollision)) {
            result.firstCollision = counters[i]->first;
        }
    }
    result.errors = t.Errors();
    return result;
}

}  // namespace app_testing
