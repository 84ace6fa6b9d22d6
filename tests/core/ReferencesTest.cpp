/*
 * Pins how a reference asset hands one object to its readers. SetReference raises onBeforeChange
 * while the old object is still held and onValueChanged once the new one is in place, whereas a
 * plain write to thisReference raises neither. Setter components publish through the asset when
 * they become enabled, so most tests prepare a setter on an inactive object and then activate it.
 * Recorder and Counter subscribe to the asset's two lists and turn notifications into values that
 * a test can compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/References/AssetReferencer.h"
#include "core/References/TransformReference.h"
#include "core/References/VirtualCameraReference.h"
#include "engine/VirtualCamera.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using Lines = std::vector<std::string>;

// Listens to both lists of one reference asset and records what each listener read from it.
struct Recorder {
    TransformReference* asset = nullptr;
    Lines seen;

    // Reads the asset at the moment of the call, so the same code yields the old object when run
    // from Before and the new one from After. An empty reference, or one to a destroyed object,
    // gives "none".
    std::string Held() const {
        const Transform* held = asset->thisReference.Get();
        return held != nullptr ? held->GetSceneObject().Name() : "none";
    }
    void Before() { seen.push_back("before " + Held()); }
    void After() { seen.push_back("after " + Held()); }

    // The delegates hold this recorder's address, so it must not move while the asset can still
    // notify. The fixture does not call this itself; a test that leaves it out records nothing.
    void Listen() {
        asset->onBeforeChange.Subscribe(engine::Delegate<>::Bind<&Recorder::Before>(this));
        asset->onValueChanged.Subscribe(engine::Delegate<>::Bind<&Recorder::After>(this));
    }
};

struct Counter {
    int calls = 0;
    void Add() { ++calls; }
};

class ReferencesTest : public testing::Test {
protected:
    // A scene object carrying a setter bound to `asset`, made inactive so the field is set
    // before the first enable.
    TransformReferenceSetter& SetterOn(const std::string& name, TransformReference* into) {
        SceneObject& object = t.world.CreateSceneObject(name);
        // Deactivating comes before AddComponent because a component added to an active object
        // wakes at once, here with no asset set, which the setter reports as an error.
        object.SetActive(false);
        auto& setter = object.AddComponent<TransformReferenceSetter>();
        setter.SetReference(into);
        return setter;
    }

    // Members initialise in declaration order: the asset is created in the world and the recorder
    // takes the asset's address, so these three must keep their order.
    testing_support::TestWorld t;
    TransformReference& asset = t.world.CreateAsset<TransformReference>("LevelRoot");
    Recorder recorder{&asset, {}};
};

TEST_F(ReferencesTest, SetReferenceNotifiesBeforeWithTheOldAndAfterWithTheNewObject) {
    Transform& first = t.world.CreateSceneObject("First").GetTransform();
    Transform& second = t.world.CreateSceneObject("Second").GetTransform();
    recorder.Listen();

    asset.SetReference(&first);
    asset.SetReference(&second);
    asset.SetReference(&second);  // no equality test: the same object notifies again

    // Each call adds one before/after pair, and a before line names what the previous call stored.
    EXPECT_EQ(recorder.seen, (Lines{"before none", "after First", "before First", "after Second",
                                    "before Second", "after Second"}));
}

TEST_F(ReferencesTest, DirectWriteNotifiesNoOne) {
    recorder.Listen();
    asset.thisReference = &t.world.CreateSceneObject("Level").GetTransform();
    EXPECT_EQ(recorder.Held(), "Level");
    EXPECT_TRUE(recorder.seen.empty());
}

TEST_F(ReferencesTest, SetterPublishesOnEveryEnableAndNeverClears) {
    recorder.Listen();
    TransformReferenceSetter& setter = SetterOn("Level", &asset);
    SceneObject& level = setter.GetSceneObject();

    level.SetActive(true);
    level.SetActive(false);  // disabling clears nothing and raises nothing
    EXPECT_EQ(recorder.seen, (Lines{"before none", "after Level"}));
    EXPECT_EQ(asset.thisReference.Get(), &level.GetTransform());

    // With the component disabled, activating the object on the next line does not enable the
    // setter, so SetEnabled(true) is what publishes. The single extra pair expected below covers
    // both steps together.
    setter.SetEnabled(false);
    level.SetActive(true);
    setter.SetEnabled(true);  // the second enable publishes again
    EXPECT_EQ(recorder.seen, (Lines{"before none", "after Level", "before Level", "after Level"}));
}

TEST_F(ReferencesTest, OfSeveralSettersTheOneEnabledLastWins) {
    SceneObject& a = SetterOn("A", &asset).GetSceneObject();
    SceneObject& b = SetterOn("B", &asset).GetSceneObject();
    // B is activated before A, the reverse of creation order, so the result shows that the order
    // of enabling decides.
    b.SetActive(true);
    a.SetActive(true);
    EXPECT_EQ(asset.thisReference.Get(), &a.GetTransform());
    t.world.DestroyImmediate(a);
    // A destroyed object reads as empty; the asset does not fall back to the other setter.
    EXPECT_EQ(asset.thisReference.Get(), nullptr);
}

TEST_F(ReferencesTest, SetterWithoutAssetLogsAnErrorAndPublishesNothing) {
    recorder.Listen();
    SetterOn("Lonely", nullptr).GetSceneObject().SetActive(true);
    // Comparing the whole list also shows that one enable writes the error once.
    EXPECT_EQ(t.Errors(),
              Lines{": ReferenceSetter on 'Lonely' has no reference asset to publish into"});
    EXPECT_TRUE(recorder.seen.empty());
}

TEST_F(ReferencesTest, SetterOnAnObjectWithoutTheComponentPublishesAnEmptyReference) {
    auto& cameras = t.world.CreateAsset<VirtualCameraReference>("MainCamera");
    Counter notifications;
    // Both lists share this delegate, so the counter adds before and after notifications together:
    // one publication counts 2.
    auto count = engine::Delegate<>::Bind<&Counter::Add>(&notifications);
    cameras.onBeforeChange.Subscribe(count);
    cameras.onValueChanged.Subscribe(count);
    // Written directly, so the counter stays at 0 while the asset starts out holding a camera.
    // Were it empty from the start, the null expected at the end would prove nothing.
    cameras.thisReference = &t.world.CreateSceneObject("Rig").AddComponent<engine::VirtualCamera>();

    SceneObject& bare = t.world.CreateSceneObject("NoCamera");
    bare.SetActive(false);
    bare.AddComponent<VirtualCameraReferenceSetter>().SetReference(&cameras);
    bare.SetActive(true);

    EXPECT_EQ(cameras.thisReference.Get(), nullptr);
    EXPECT_EQ(notifications.calls, 2);
}

TEST_F(ReferencesTest, InstantiatedSetterPublishesItsOwnCopy) {
    // The asset lies outside the copied hierarchy, so the copy keeps pointing at it; the object
    // published is the copy's, not the template's.
    SceneObject& level = t.world.CreateTemplate("Level");
    level.AddComponent<TransformReferenceSetter>().SetReference(&asset);
    SceneObject& camera = t.world.CreateTemplate("Camera", &level.GetTransform());
    // The follow target lies inside the hierarchy being copied, so the copied camera must follow
    // the copied level, unlike the asset references, which stay as they are.
    camera.AddComponent<engine::VirtualCamera>().SetFollow(&level.GetTransform());
    auto& cameras = t.world.CreateAsset<VirtualCameraReference>("MainCamera");
    camera.AddComponent<VirtualCameraReferenceSetter>().SetReference(&cameras);

    SceneObject& copy = t.world.Instantiate(level);

    EXPECT_EQ(asset.thisReference.Get(), &copy.GetTransform());
    // The camera is the level's only child, so index 0 finds its copy.
    Transform& copiedCamera = copy.GetTransform().GetChild(0);
    engine::VirtualCamera* published = cameras.thisReference.Get();
    // An ASSERT, because the lines after it dereference the pointer.
    ASSERT_NE(published, nullptr);
    EXPECT_EQ(&published->GetSceneObject(), &copiedCamera.GetSceneObject());
    EXPECT_EQ(published->Follow(), &copy.GetTransform());
}

TEST_F(ReferencesTest, AssetReferencerKeepsItsMixedListInOrderThroughCopies) {
    SceneObject& holder = t.world.CreateTemplate("Assets");
    auto& referencer = holder.AddComponent<Trelk::AssetReferencer>();
    auto& cameras = t.world.CreateAsset<VirtualCameraReference>("MainCamera");
    referencer._folder = "UI/SubStates";
    // Two asset types and one asset listed twice: a copy that sorted the list or dropped
    // duplicates would fail below.
    referencer.referencedAssets = {&asset, &cameras, &asset};

    auto& copy = t.world.Instantiate(referencer);

    EXPECT_EQ(copy._folder, "UI/SubStates");
    // An ASSERT, so that the indexing after it stays in range.
    ASSERT_EQ(copy.referencedAssets.size(), 3u);
    EXPECT_EQ(copy.referencedAssets[0].Get(), &asset);
    EXPECT_EQ(copy.referencedAssets[1].Get(), &cameras);
    EXPECT_EQ(copy.referencedAssets[2].Get(), &asset);
}

}  // namespace
