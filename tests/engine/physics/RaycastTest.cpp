// Ray casts: the nearest collider on the mask within the length, what the hit names, and rays
// that can hit nothing. Layers: refused outside 0-31.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::BoxCollider;
using engine::Ray;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kTouchLength = 500.0f;  // the length the game's touch rays use

uint32_t Mask(int32_t layer) { return 1u << static_cast<uint32_t>(layer); }

class RaycastTest : public ::testing::Test {
protected:
    // A unit box on `layer` centred on the z axis at `z`, static unless `withBody`.
    SceneObject& Box(const std::string& name, float z, int32_t layer = 0, bool withBody = false) {
        SceneObject& object = t.world.CreateSceneObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition({0, 0, z});
        if (withBody) object.AddComponent<Rigidbody>().SetUseGravity(false);
        object.AddComponent<BoxCollider>();
        return object;
    }
    // The name of the object the forward ray from the origin hits, or "-".
    std::string Hit(float length = kTouchLength, uint32_t mask = engine::PhysicsWorld::kAllLayers) {
        const auto hit = physics.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, length, mask);
        return hit ? hit->transform->GetSceneObject().Name() : "-";
    }

    testing_support::TestWorld t;
    engine::PhysicsWorld& physics = t.world.GetModule<engine::PhysicsWorld>();
};

TEST_F(RaycastTest, NearestHitWhateverTheOrderOfMaking) {
    Box("far", 20);
    Box("near", 10);
    const auto hit = physics.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, kTouchLength);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->transform->GetSceneObject().Name(), "near");
    EXPECT_EQ(&hit->collider->GetSceneObject(), &hit->transform->GetSceneObject());
    EXPECT_EQ(hit->rigidbody, nullptr);
    // The near face of a unit box at z = 10, facing the ray.
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

TEST_F(RaycastTest, MaskSelectsLayersAndOthersNeverBlock) {
    Box("wall", 10, 3);
    Box("car", 20, 5);
    EXPECT_EQ(Hit(kTouchLength, Mask(5)), "car");
    EXPECT_EQ(Hit(kTouchLength, Mask(3)), "wall");
    EXPECT_EQ(Hit(kTouchLength, Mask(3) | Mask(5)), "wall");
    EXPECT_EQ(Hit(kTouchLength, Mask(4)), "-");
    EXPECT_EQ(Hit(kTouchLength, 0), "-");
    // The layer is read at the cast: an object moved to another layer counts on that one.
    t.world.RootObjects()[0]->SetLayer(4);
    EXPECT_EQ(Hit(kTouchLength, Mask(3) | Mask(5)), "car");
}

TEST_F(RaycastTest, LengthOfATouchRayReaches500Units) {
    struct Case {
        float z;  // the box's near face is at z - 0.5
        bool hit;
    };
    for (const Case c :
         {Case{10, true}, Case{500.4f, true}, Case{500.6f, false}, Case{600, false}}) {
        SceneObject& box = Box("box", c.z);
        EXPECT_EQ(Hit() == "box", c.hit) << "box at " << c.z;
        t.world.DestroyImmediate(box);
    }
}

TEST_F(RaycastTest, ChildColliderCountsAsItsBodysObject) {
    SceneObject& car = t.world.CreateSceneObject("car");
    car.GetTransform().SetPosition({0, 0, 30});
    Rigidbody& body = car.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    SceneObject& roof = t.world.CreateSceneObject("roof", &car.GetTransform());
    roof.SetLayer(2);
    roof.AddComponent<BoxCollider>();

    const auto hit = physics.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, kTouchLength, Mask(2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->transform, &car.GetTransform());
    EXPECT_EQ(hit->rigidbody, &body);
    EXPECT_EQ(&hit->collider->GetTransform(), &roof.GetTransform());
    EXPECT_EQ(hit->collider->AttachedRigidbody(), &body);
    // The layer that counts is the collider's own: the root's is not on the mask.
    EXPECT_EQ(car.Layer(), 0);
}

TEST_F(RaycastTest, EveryShapeIsHitWhereItsSurfaceIs) {
    // Each shape reaches 1 unit toward the ray's origin from its centre at z = 10.
    for (const std::string shape : {"box", "sphere", "capsule"}) {
        SceneObject& object = t.world.CreateSceneObject(shape);
        object.GetTransform().SetPosition({0, 0, 10});
        if (shape == "box") object.AddComponent<BoxCollider>().SetSize({2, 2, 2});
        if (shape == "sphere") object.AddComponent<engine::SphereCollider>().SetRadius(1);
        if (shape == "capsule") {
            // 2 units high, turned to lie along z: the ray meets the tip of a cap.
            object.GetTransform().SetLocalEulerAngles({90, 0, 0});
            object.AddComponent<engine::CapsuleCollider>().SetRadius(0.5f);
        }
        const auto hit = physics.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, kTouchLength);
        ASSERT_TRUE(hit) << shape;
        EXPECT_NEAR(hit->distance, 9.0f, 1e-3f) << shape;
        t.world.DestroyImmediate(object);
    }
}

TEST_F(RaycastTest, MovesMadeSinceTheLastStepAreSeen) {
    SceneObject& box = Box("box", 10);
    EXPECT_EQ(Hit(), "box");
    box.GetTransform().SetPosition({5, 0, 10});
    EXPECT_EQ(Hit(), "-");
    box.GetTransform().SetPosition({0, 0, 40});
    const auto hit = physics.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, kTouchLength);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 39.5f, 1e-3f);
    box.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Hit(), "-");
}

TEST_F(RaycastTest, RayThatCannotBeCastHitsNothing) {
    Box("box", 10);
    struct Case {
        const char* name;
        Ray ray;
        float length;
    };
    const Case cases[] = {
        {"NaN origin", Ray{{kNaN, 0, 0}, {0, 0, 1}}, kTouchLength},
        {"infinite origin", Ray{{0, 0, -kInf}, {0, 0, 1}}, kTouchLength},
        {"NaN direction", Ray{{0, 0, 0}, {0, kNaN, 1}}, kTouchLength},
        {"infinite direction", Ray{{0, 0, 0}, {0, 0, kInf}}, kTouchLength},
        {"zero direction", Ray{{0, 0, 0}, {0, 0, 0}}, kTouchLength},
        {"NaN length", Ray{{0, 0, 0}, {0, 0, 1}}, kNaN},
        {"zero length", Ray{{0, 0, 0}, {0, 0, 1}}, 0.0f},
        {"negative length", Ray{{0, 0, 0}, {0, 0, 1}}, -10.0f},
    };
    for (const Case& c : cases) EXPECT_FALSE(physics.Raycast(c.ray, c.length)) << c.name;
    // An infinite length is the longest ray there is, not a failure; a direction need not be
    // of unit length.
    EXPECT_TRUE(physics.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, kInf));
    EXPECT_TRUE(physics.Raycast(Ray{{0, 0, 0}, {0, 0, 7}}, kTouchLength));
}

TEST(LayerTest, LayerOutside0To31IsRefused) {
    testing_support::TestWorld t;
    SceneObject& object = t.world.CreateSceneObject("car");
    object.SetLayer(31);
    EXPECT_EQ(object.Layer(), 31);
    for (int32_t layer : {32, -1, 1000}) object.SetLayer(layer);
    EXPECT_EQ(object.Layer(), 31);
    EXPECT_EQ(t.Errors(), (std::vector<std::string>{
                              "SetLayer: layer 32 is outside 0-31; 'car' keeps layer 31",
                              "SetLayer: layer -1 is outside 0-31; 'car' keeps layer 31",
                              "SetLayer: layer 1000 is outside 0-31; 'car' keeps layer 31"}));
}

}  // namespace
