// The game's one camera: every level, whole, stays inside the screen in both screen shapes,
// with the top of the screen left free for the game's texts, the ground fills the view, and a
// touch on a car where it is drawn finds that car.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/Levels/GameLevels.h"
#include "app/Levels/LevelBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/QuadRenderer.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "tests/app/LevelOnScreen.h"

namespace {

using engine::Vector3;

using app_testing::kScreenShapes;
using app_testing::LevelOnScreen;
using app_testing::ScreenShape;

// Shares of the screen that must stay free of the level: a little at the sides and the
// bottom, more at the top, where the level number and the currency are shown.
constexpr float kSideMargin = 0.02f;
constexpr float kBottomMargin = 0.04f;
constexpr float kTopMargin = 0.14f;

// The eight corners of a box.
std::vector<Vector3> Corners(const engine::Bounds& box) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        corners.push_back({(i & 1) ? box.Max().x : box.Min().x, (i & 2) ? box.Max().y : box.Min().y,
                           (i & 4) ? box.Max().z : box.Min().z});
    }
    return corners;
}

TEST(GameCamera, EveryLevelIsWhollyOnScreenBelowTheTextsInBothShapes) {
    for (const ScreenShape& shape : kScreenShapes) {
        for (const app::LevelDesign& level : app::GameLevels()) {
            LevelOnScreen s(shape, level);
            const engine::Camera& camera = *s.camera;
            engine::SceneObject& instance = *s.level;
            const engine::QuadRenderer* ground =
                instance.GetComponentInChildren<engine::QuadRenderer>();
            ASSERT_NE(ground, nullptr);
            float left = 1.0f, right = 0.0f, bottom = 1.0f, top = 0.0f;
            for (const engine::Renderer* renderer :
                 instance.GetComponentsInChildren<engine::Renderer>()) {
                if (renderer == ground) continue;  // reaches past the view on purpose
                for (const Vector3 corner : Corners(renderer->WorldBounds())) {
                    const Vector3 p = camera.WorldToScreenPoint(corner);
                    ASSERT_GT(p.z, 0.0f) << level.name << " behind the camera";
                    left = std::min(left, p.x / static_cast<float>(shape.width));
                    right = std::max(right, p.x / static_cast<float>(shape.width));
                    bottom = std::min(bottom, p.y / static_cast<float>(shape.height));
                    top = std::max(top, p.y / static_cast<float>(shape.height));
                }
            }
            const std::string where = level.name + " " + shape.name + ": x " +
                                      std::to_string(left) + ".." + std::to_string(right) + ", y " +
                                      std::to_string(bottom) + ".." + std::to_string(top);
            EXPECT_GE(left, kSideMargin) << where;
            EXPECT_LE(right, 1.0f - kSideMargin) << where;
            EXPECT_GE(bottom, kBottomMargin) << where;
            EXPECT_LE(top, 1.0f - kTopMargin) << where;

            // The ground is under every corner of the screen: no background shows.
            const engine::Bounds floor = ground->WorldBounds();
            for (const engine::Vector2 corner :
                 {engine::Vector2{0, 0}, engine::Vector2{float(shape.width), 0},
                  engine::Vector2{0, float(shape.height)},
                  engine::Vector2{float(shape.width), float(shape.height)}}) {
                const engine::Ray ray = camera.ScreenPointToRay(corner);
                ASSERT_LT(ray.direction.y, 0.0f) << level.name << " sees above the horizon";
                const Vector3 hit = ray.GetPoint(-ray.origin.y / ray.direction.y);
                EXPECT_LT(std::fabs(hit.x - floor.center.x), floor.extents.x) << where;
                EXPECT_LT(std::fabs(hit.z - floor.center.z), floor.extents.z) << where;
            }
        }
    }
}

TEST(GameCamera, ATouchWhereACarIsDrawnFindsThatCarOnTheCarLayer) {
    for (const ScreenShape& shape : kScreenShapes) {
        for (const app::LevelDesign& level : app::GameLevels()) {
            LevelOnScreen s(shape, level);
            const engine::Camera& camera = *s.camera;
            engine::SceneObject& instance = *s.level;
            s.t.Frames(1);  // the bodies take their place in the simulation
            for (const engine::AutomaticDriver* car :
                 instance.GetComponentsInChildren<engine::AutomaticDriver>()) {
                // The middle of the car's bonnet, as a finger would touch it.
                const Vector3 bonnet = car->GetTransform().TransformPoint({0.0f, 0.5f, 1.2f});
                const Vector3 screen = camera.WorldToScreenPoint(bonnet);
                const engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
                const auto hit = s.t.world.GetModule<engine::PhysicsWorld>().Raycast(
                    ray, engine::PhysicsWorld::kMaxRayDistance, 1u << app::kCarLayer);
                ASSERT_TRUE(hit.has_value()) << level.name << " " << shape.name;
                EXPECT_EQ(hit->transform, &car->GetTransform())
                    << level.name << " " << shape.name << " " << car->GetSceneObject().Name();
            }
        }
    }
}

}  // namespace
