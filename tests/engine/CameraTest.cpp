// The camera: screen points to rays and back, points behind it, and the main camera lookup.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Camera;
using engine::Ray;
using engine::Vector2;
using engine::Vector3;

// Distance from `point` to the line of `ray`.
float DistanceToRay(const Ray& ray, Vector3 point) {
    const Vector3 offset = point - ray.origin;
    const Vector3 along = ray.direction * Vector3::Dot(offset, ray.direction);
    return (offset - along).Magnitude();
}

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        t.world.SetScreenSize(1080, 1920);
        // Above and behind the scene, looking down at it, as the game's camera does.
        object.GetTransform().SetPosition({3, 20, -15});
        object.GetTransform().SetLocalEulerAngles({50, 10, 0});
        camera.SetIsMain(true);
    }

    testing_support::TestWorld t;
    engine::SceneObject& object = t.world.CreateSceneObject("camera");
    Camera& camera = object.AddComponent<Camera>();
};

TEST_F(CameraTest, ScreenCentreRayStartsOnTheNearPlaneAlongTheView) {
    const Ray ray = camera.ScreenPointToRay({540, 960});
    const Vector3 forward = object.GetTransform().Forward();
    EXPECT_NEAR(Vector3::Dot(ray.direction, forward), 1.0f, 1e-6f);
    const Vector3 nearCentre = object.GetTransform().Position() + forward * 0.3f;
    EXPECT_NEAR(Vector3::Distance(ray.origin, nearCentre), 0.0f, 1e-5f);
}

TEST_F(CameraTest, WorldPointGoesToTheScreenAndItsRayPassesBackThroughIt) {
    const Vector3 points[] = {{0, 0, 0}, {4, 0, 6}, {-7, 1, 12}, {3, 20, 10}};
    const Vector3 position = object.GetTransform().Position();
    const Vector3 forward = object.GetTransform().Forward();
    for (const Vector3 p : points) {
        const Vector3 screen = camera.WorldToScreenPoint(p);
        EXPECT_NEAR(screen.z, Vector3::Dot(p - position, forward), 1e-3f);
        const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        EXPECT_NEAR(DistanceToRay(ray, p), 0.0f, 2e-3f) << p.x << " " << p.y << " " << p.z;
    }
    // The screen's corners are the frustum's edges: a point on the top right edge of the view
    // lands on the top right pixel.
    const Ray corner = camera.ScreenPointToRay({1080, 1920});
    const Vector3 onEdge = corner.GetPoint(50);
    const Vector3 screen = camera.WorldToScreenPoint(onEdge);
    EXPECT_NEAR(screen.x, 1080.0f, 0.05f);
    EXPECT_NEAR(screen.y, 1920.0f, 0.05f);
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepthAndMirroredPlace) {
    const Vector3 position = object.GetTransform().Position();
    const Vector3 forward = object.GetTransform().Forward();
    const Vector3 right = object.GetTransform().Right();
    const Vector3 behind = camera.WorldToScreenPoint(position - forward * 10.0f);
    EXPECT_NEAR(behind.z, -10.0f, 1e-4f);
    EXPECT_NEAR(behind.x, 540.0f, 0.01f);
    EXPECT_NEAR(behind.y, 960.0f, 0.01f);
    // Behind and to the right lands left of centre.
    const Vector3 behindRight = camera.WorldToScreenPoint(position - forward * 10.0f + right);
    EXPECT_LT(behindRight.x, 540.0f);
    EXPECT_LT(behindRight.z, 0.0f);
    // A point in the camera's own plane stays finite.
    const Vector3 beside = camera.WorldToScreenPoint(position + right);
    EXPECT_TRUE(std::isfinite(beside.x) && std::isfinite(beside.y));
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 1920.0f);
    t.world.SetScreenSize(1920, 1080);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1920.0f / 1080.0f);
    const Vector3 screen =
        camera.WorldToScreenPoint(camera.ScreenPointToRay({1900, 20}).GetPoint(30));
    EXPECT_NEAR(screen.x, 1900.0f, 0.05f);
    EXPECT_NEAR(screen.y, 20.0f, 0.05f);
}

TEST_F(CameraTest, MainCameraIsLookedUpAgainOnceDestroyed) {
    engine::SceneObject& other = t.world.CreateSceneObject("other");
    Camera& second = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(t.world), &camera);
    second.SetIsMain(true);
    EXPECT_EQ(Camera::Main(t.world), &camera);  // the first marked, in creation order
    t.world.DestroyImmediate(object);
    EXPECT_EQ(Camera::Main(t.world), &second);
    second.SetIsMain(false);
    EXPECT_EQ(Camera::Main(t.world), nullptr);
}

}  // namespace
