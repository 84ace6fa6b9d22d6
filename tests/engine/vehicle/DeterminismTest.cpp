// The driving simulation is deterministic: the same level, inputs and frame times give the
// same car placements, bit for bit, over ten simulated minutes of laps and collisions.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/physics/Collision.h"
#include "tests/engine/vehicle/CircuitScene.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AutomaticDriver;
using engine::Vector3;
using testing_support::WaypointPosition;

class ContactCounter : public engine::Component {
public:
    int contacts = 0;

protected:
    void OnCollisionEnter(const engine::Collision& /*other*/) override { ++contacts; }
};

// One run: a level with two crossing circuits and six cars of different speeds, some of
// which stop after their laps, instantiated from its template.
struct LevelRun {
    LevelRun() {
        engine::World& world = t.world;
        engine::SceneObject& level = world.CreateTemplate("level");
        engine::Transform* root = &level.GetTransform();
        engine::WaypointCircuit& big = testing_support::MakeCircuit(world, root, {}, 20);
        engine::WaypointCircuit& small = testing_support::MakeCircuit(world, root, {22, 0, 0}, 10);
        const std::array<float, 4> speeds{8, 9, 11, 12};
        for (int i = 0; i < 4; ++i) {
            AutomaticDriver& car = testing_support::MakeCar(world, "big" + std::to_string(i), root,
                                                            big, WaypointPosition({}, 20, 2 * i, 8),
                                                            WaypointPosition({}, 20, 2 * i + 1, 8));
            car.Settings().cruiseSpeed = speeds[static_cast<std::size_t>(i)];
            car.SetStopAfterLaps(i % 2 == 1);
            car.SetLapLimit(6 + i);
            car.GetSceneObject().AddComponent<ContactCounter>();
        }
        for (int i = 0; i < 2; ++i) {
            AutomaticDriver& car =
                testing_support::MakeCar(world, "small" + std::to_string(i), root, small,
                                         WaypointPosition({22, 0, 0}, 10, 4 * i, 8),
                                         WaypointPosition({22, 0, 0}, 10, 4 * i + 1, 8));
            car.Settings().cruiseSpeed = 7.0f + static_cast<float>(i);
            car.GetSceneObject().AddComponent<ContactCounter>();
        }
        engine::SceneObject& copy = world.Instantiate(level);
        drivers = copy.GetComponentsInChildren<AutomaticDriver>();
    }

    // Every car's position and rotation, as raw floats.
    std::vector<float> Placements() const {
        std::vector<float> out;
        for (const AutomaticDriver* d : drivers) {
            const Vector3 p = d->GetTransform().Position();
            const engine::Quaternion q = d->GetTransform().Rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    }

    testing_support::TestWorld t;
    std::vector<AutomaticDriver*> drivers;
};

TEST(DeterminismTest, SameLevelInputsAndFrameTimesGiveTheSamePlacementsBitForBit) {
    auto first = std::make_unique<LevelRun>();
    auto second = std::make_unique<LevelRun>();
    ASSERT_EQ(first->drivers.size(), 6u);
    // Uneven frames, as a real device gives: some run no fixed step, some several.
    const std::array<double, 6> frames{1.0 / 60, 1.0 / 60, 1.0 / 30, 1.0 / 45, 1.0 / 120, 0.05};
    std::size_t frame = 0;
    std::size_t differingFrames = 0;
    while (first->t.world.GetClock().Time() < 600.0) {
        const double seconds = frames[frame++ % frames.size()];
        first->t.world.Step(seconds);
        second->t.world.Step(seconds);
        // A touch now and then, as the game's input gives.
        if (frame % 1500 == 0) {
            for (LevelRun* run : {first.get(), second.get()}) {
                auto& car = *run->drivers[frame / 1500 % 6]
                                 ->GetSceneObject()
                                 .GetComponent<engine::VehicleController>();
                car.SetEngineRunning(true);
            }
        }
        const std::vector<float> a = first->Placements();
        const std::vector<float> b = second->Placements();
        if (std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) != 0) ++differingFrames;
    }
    EXPECT_EQ(differingFrames, 0u);

    // The ten minutes held what the test means to cover: laps, finishes and collisions.
    int contacts = 0, finished = 0, laps = 0;
    for (const AutomaticDriver* d : first->drivers) {
        contacts += d->GetSceneObject().GetComponent<ContactCounter>()->contacts;
        finished += d->isFinished ? 1 : 0;
        laps += d->LapsCompleted();
    }
    EXPECT_GT(contacts, 0);
    EXPECT_GT(finished, 0);
    EXPECT_GT(laps, 40);
    EXPECT_TRUE(first->t.Errors().empty());
}

}  // namespace
