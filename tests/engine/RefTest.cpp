// Weak references: when they read empty, and that a reused registry slot never revives one.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Ref.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Component;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;

// Drives weak references through a small world and checks when they read empty. Targets are
// destroyed either at once or at the end of the frame, and the tests read the same references on
// both sides of that moment. Two components act from inside a frame: one requests a destroy in its
// update, the other records whether its reference still reads as set. The component without
// behaviour is just something to point at.
class Marker : public Component {};

// Destroys its target in its first update.
class Destroyer : public Component {
public:
    SceneObject* target = nullptr;

protected:
    void Update() override {
        if (target != nullptr) GetWorld().Destroy(*target);
        // Unlike a Ref, a raw pointer does not empty itself. The object is gone by the second
        // update, so the pointer is cleared after its single request.
        target = nullptr;
    }
};

// Records, in every update, whether its reference still reads as set.
class Watcher : public Component {
public:
    Ref<SceneObject> watched;
    std::vector<bool> seen;

protected:
    void Update() override { seen.push_back(static_cast<bool>(watched)); }
};

TEST(Ref, ReadsEmptyOnceTheTargetAndItsHierarchyAreDestroyed) {
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        testing_support::TestWorld t;
        SceneObject& car = t.world.CreateSceneObject("car");
        SceneObject& wheel = t.world.CreateSceneObject("wheel", &car.GetTransform());
        Ref<SceneObject> carRef = &car;
        Ref<Transform> wheelRef = &wheel.GetTransform();
        // The three references cover the destroyed object, a child's transform and a child's
        // component, so the whole hierarchy has to go with its root.
        Ref<Marker> markerRef = &wheel.AddComponent<Marker>();

        if (immediate) {
            t.world.DestroyImmediate(car);
        } else {
            t.world.Destroy(car);
            EXPECT_TRUE(car.IsBeingDestroyed());
            EXPECT_EQ(carRef.Get(), &car) << "a deferred destroy waits for the end of the frame";
            EXPECT_TRUE(wheelRef);
            EXPECT_TRUE(markerRef);
            t.Frames(1);
        }
        EXPECT_FALSE(carRef);
        EXPECT_EQ(carRef.Get(), nullptr);
        EXPECT_FALSE(wheelRef);
        EXPECT_FALSE(markerRef);
        EXPECT_TRUE(t.world.RootObjects().empty());
    }
}

TEST(Ref, TargetDestroyedDuringUpdateStaysReadableUntilTheFrameEnds) {
    testing_support::TestWorld t;
    SceneObject& target = t.world.CreateSceneObject("target");
    // The destroyer updates before the watcher, so the watcher runs after the request.
    auto& destroyer = t.world.CreateSceneObject("destroyer").AddComponent<Destroyer>();
    auto& watcher = t.world.CreateSceneObject("watcher").AddComponent<Watcher>();
    destroyer.target = &target;
    watcher.watched = &target;

    t.Frames(2);
    // In frame 1 the destroy is already requested when the watcher updates, yet it records true.
    // The object goes at the end of that frame, so frame 2 records false.
    EXPECT_EQ(watcher.seen, (std::vector<bool>{true, false}));
}

TEST(Ref, ReusedRegistrySlotDoesNotReviveAnOldReference) {
    testing_support::TestWorld t;
    SceneObject& old = t.world.CreateSceneObject("old");
    // The id is copied while the object is alive, because `old` dangles after the immediate
    // destroy.
    const engine::ObjectId oldId = old.Id();
    Ref<SceneObject> oldRef = &old;
    t.world.DestroyImmediate(old);

    SceneObject& fresh = t.world.CreateSceneObject("fresh");
    ASSERT_EQ(fresh.Id().index, oldId.index) << "the test needs the freed slot to be reused";
    // The indices match, so the ids can differ only in another part. That difference keeps a
    // lookup by the old id from finding the new object.
    EXPECT_NE(fresh.Id(), oldId);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(oldRef.Get(), nullptr);
    EXPECT_NE(oldRef, Ref<SceneObject>(&fresh));
    EXPECT_EQ(t.world.Registry().Find(oldId), nullptr);
    EXPECT_EQ(t.world.Registry().Find(fresh.Id()), &fresh);
}

TEST(Ref, EqualityComparesTargets) {
    testing_support::TestWorld t;
    Marker& marker = t.world.CreateSceneObject("m").AddComponent<Marker>();
    Ref<Marker> typed = &marker;
    Ref<Component> widened = typed;
    EXPECT_EQ(widened.Get(), &marker);
    EXPECT_EQ(widened, typed);
    EXPECT_EQ(Ref<Marker>(), Ref<Marker>(nullptr));

    t.world.DestroyImmediate(marker);
    EXPECT_EQ(typed, Ref<Marker>()) << "a reference to a destroyed object equals an empty one";
}

}  // namespace
