#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Pools/ObjectPool.h"
#include "core/Pools/PoolInsertTransform.h"
#include "core/Pools/TransformPool.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using Trelk::Systems::Utility::PoolInsertTransform;
using Lines = std::vector<std::string>;

class ObjectPoolTest : public testing::Test {
protected:
    TransformPool& MakePool(const std::string& name, int32_t amount) {
        auto& made = t.world.CreateAsset<TransformPool>(name);
        made.prefab = &bullet.GetTransform();
        made.extendAmount = amount;
        return made;
    }
    // Gives the template a return component bound to `into`, as a designer would.
    void ReturnToPoolOnDisable(TransformPool& into) {
        bullet.AddComponent<PoolInsertTransform>()._pool = &into;
    }
    bool IsRecorded(const Transform* item) const {
        for (const auto& made : pool.InstantiatedObjects()) {
            if (made.Get() == item) return true;
        }
        return false;
    }

    testing_support::TestWorld t;
    SceneObject& bullet = t.world.CreateTemplate("Bullet");
    TransformPool& pool = MakePool("BulletPool", 3);
};

TEST_F(ObjectPoolTest, FirstGetMakesABatchUnderARootNamedLikeThePool) {
    Transform* first = pool.Get();

    ASSERT_NE(first, nullptr);
    Transform* root = first->Parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetSceneObject().Name(), "BulletPool");
    EXPECT_EQ(root->Parent(), nullptr);
    ASSERT_EQ(root->ChildCount(), 3u);
    EXPECT_EQ(&root->GetChild(0), first);
    EXPECT_TRUE(first->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(root->GetChild(1).GetSceneObject().ActiveSelf());
    EXPECT_FALSE(root->GetChild(2).GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.IdleCount(), 2u);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 3u);
    EXPECT_TRUE(t.Lines().empty());
}

TEST_F(ObjectPoolTest, GetGrowsByExtendAmountWhenNoneIsIdle) {
    for (int i = 0; i < 3; ++i) pool.Get();
    Transform* fourth = pool.Get();

    Transform* root = fourth->Parent();
    ASSERT_EQ(root->ChildCount(), 6u);
    EXPECT_EQ(&root->GetChild(3), fourth);
    EXPECT_EQ(pool.IdleCount(), 2u);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 6u);
}

TEST_F(ObjectPoolTest, IdleObjectsComeBackOldestFirst) {
    Transform* a = pool.Get();
    Transform* b = pool.Get();
    pool.Get();
    pool.Return(a);
    pool.Return(b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
}

TEST_F(ObjectPoolTest, ReturningAnIdleObjectAgainReparentsItButQueuesItOnce) {
    Transform* item = pool.Get();
    Transform* root = item->Parent();
    Transform& elsewhere = t.world.CreateSceneObject("Elsewhere").GetTransform();
    elsewhere.SetPosition({10, 0, 0});
    for (int round = 0; round < 2; ++round) {
        // Moved away and switched on by hand, as a caller might do with an object it holds.
        item->SetParent(&elsewhere);
        item->SetLocalPosition({5, 0, 0});
        item->GetSceneObject().SetActive(true);

        pool.Return(item);

        EXPECT_FALSE(item->GetSceneObject().ActiveSelf());
        EXPECT_EQ(item->Parent(), root);
        EXPECT_EQ(item->Position(), (Vector3{15, 0, 0}));  // world position kept
        EXPECT_EQ(pool.IdleCount(), 3u);
    }
    // Three distinct objects before the pool has to grow: the item stood in the queue once.
    std::set<Transform*> handedOut{pool.Get(), pool.Get(), pool.Get()};
    EXPECT_EQ(handedOut.size(), 3u);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 3u);
}

TEST_F(ObjectPoolTest, ObjectNotMadeByThePoolIsHandedOutButNotReturnedByReturnAll) {
    Transform& stray = t.world.CreateSceneObject("Stray").GetTransform();
    // Returning to a pool that was never used initialises it first, so the stray queues behind
    // the three new objects.
    pool.Return(&stray);
    EXPECT_TRUE(pool.Initialized());
    EXPECT_EQ(pool.IdleCount(), 4u);
    EXPECT_FALSE(IsRecorded(&stray));

    stray.GetSceneObject().SetActive(true);
    pool.ReturnAll();
    EXPECT_TRUE(stray.GetSceneObject().ActiveSelf());

    for (int i = 0; i < 3; ++i) EXPECT_NE(pool.Get(), &stray);
    EXPECT_EQ(pool.Get(), &stray);
}

TEST_F(ObjectPoolTest, ReturnAllTakesBackEveryObjectMadeSinceInitialize) {
    std::vector<Transform*> handedOut;
    for (int i = 0; i < 4; ++i) handedOut.push_back(pool.Get());
    pool.Return(handedOut[0]);  // already idle when ReturnAll comes to it

    pool.ReturnAll();

    EXPECT_EQ(pool.IdleCount(), 6u);
    for (const auto& made : pool.InstantiatedObjects()) {
        EXPECT_FALSE(made->GetSceneObject().ActiveSelf());
    }
    std::set<Transform*> distinct;
    for (int i = 0; i < 6; ++i) distinct.insert(pool.Get());
    EXPECT_EQ(distinct.size(), 6u);
}

TEST_F(ObjectPoolTest, InitializeAgainForgetsEarlierObjects) {
    Transform* old = pool.Get();
    Transform& newRoot = t.world.CreateSceneObject("NewRoot").GetTransform();

    pool.Initialize(1, &newRoot);

    ASSERT_EQ(pool.InstantiatedObjects().size(), 1u);
    EXPECT_EQ(pool.InstantiatedObjects()[0]->Parent(), &newRoot);
    EXPECT_EQ(old->Parent()->ChildCount(), 3u);  // earlier objects stay in the scene
    pool.ReturnAll();
    EXPECT_TRUE(old->GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.Get()->Parent(), &newRoot);
}

TEST_F(ObjectPoolTest, ParentToPoolDoesNotInitialise) {
    Transform& holder = t.world.CreateSceneObject("Holder").GetTransform();
    Transform& item = t.world.CreateSceneObject("Item", &holder).GetTransform();

    pool.ParentToPool(&item);
    EXPECT_EQ(item.Parent(), nullptr);
    EXPECT_FALSE(pool.Initialized());

    Transform* root = pool.Get()->Parent();
    pool.ParentToPool(&item);
    EXPECT_EQ(item.Parent(), root);
}

TEST_F(ObjectPoolTest, TemplateWithAReturnComponentQueuesEachCopyOnce) {
    // Deactivating a new copy makes its return component give it back before the pool queues
    // it; it must still stand in the queue once.
    ReturnToPoolOnDisable(pool);

    pool.Get();

    EXPECT_EQ(pool.IdleCount(), 2u);
    std::set<Transform*> next{pool.Get(), pool.Get()};
    EXPECT_EQ(next.size(), 2u);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 3u);
    EXPECT_TRUE(t.Lines().empty());
}

TEST_F(ObjectPoolTest, DisablingAPooledObjectGivesItBack) {
    ReturnToPoolOnDisable(pool);
    Transform* item = pool.Get();
    Transform* root = item->Parent();
    item->SetParent(&t.world.CreateSceneObject("Level").GetTransform());

    item->GetSceneObject().SetActive(false);

    EXPECT_EQ(item->Parent(), root);
    EXPECT_EQ(pool.IdleCount(), 3u);
    pool.Get();
    pool.Get();
    EXPECT_EQ(pool.Get(), item);
}

TEST_F(ObjectPoolTest, DestroyingAHierarchyThatHoldsAPooledObjectLeavesThePoolSound) {
    ReturnToPoolOnDisable(pool);
    Transform* item = pool.Get();
    Transform* root = item->Parent();
    engine::Ref<Transform> held(item);
    SceneObject& level = t.world.CreateSceneObject("Level");
    item->SetParent(&level.GetTransform());

    t.world.DestroyImmediate(level);

    // The object went with the level: it was not queued and the pool root lost no child.
    EXPECT_FALSE(held);
    EXPECT_TRUE(t.Lines().empty());
    EXPECT_EQ(pool.IdleCount(), 2u);
    EXPECT_EQ(root->ChildCount(), 2u);
    for (int i = 0; i < 3; ++i) {
        Transform* next = pool.Get();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->Parent(), root);
    }
}

TEST_F(ObjectPoolTest, IdleObjectsDestroyedWithTheirRootAreNotHandedOut) {
    Transform* root = pool.Get()->Parent();
    t.world.DestroyImmediate(root->GetSceneObject());

    // The pool keeps its state over scene changes; what was destroyed is dropped, not handed
    // out, and the pool grows again (its root is gone, so the new objects are roots).
    Transform* next = pool.Get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Parent(), nullptr);
    EXPECT_TRUE(next->GetSceneObject().ActiveSelf());
}

struct EmptyPoolCase {
    const char* name;
    int32_t extendAmount;
    bool hasPrefab;
    const char* error;
};

class EmptyPoolTest : public ObjectPoolTest, public testing::WithParamInterface<EmptyPoolCase> {};

TEST_P(EmptyPoolTest, GetGivesNothingAndLogsTheSetUpError) {
    const EmptyPoolCase& c = GetParam();
    TransformPool& empty = MakePool("EmptyPool", c.extendAmount);
    if (!c.hasPrefab) empty.prefab = nullptr;

    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_EQ(empty.Get(), nullptr);

    EXPECT_EQ(t.Errors(), (Lines{c.error, c.error}));
    EXPECT_TRUE(empty.Initialized());
    EXPECT_EQ(empty.IdleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyPoolTest,
    testing::Values(
        EmptyPoolCase{"Zero", 0, true,
                      ": ObjectPool 'EmptyPool' is empty and cannot grow: extendAmount is 0"},
        EmptyPoolCase{"Negative", -2, true,
                      ": ObjectPool 'EmptyPool' is empty and cannot grow: extendAmount is -2"},
        EmptyPoolCase{"NoPrefab", 3, false,
                      ": ObjectPool 'EmptyPool' is empty and cannot grow: it has no prefab"}),
    [](const testing::TestParamInfo<EmptyPoolCase>& info) { return info.param.name; });

// A pool type that does not say how to reach an item's scene object.
class LoosePool : public ObjectPool<SceneObject> {};

TEST_F(ObjectPoolTest, PoolWithoutTheCastLogsAtEveryHookAndStillHandsOut) {
    auto& loose = t.world.CreateAsset<LoosePool>("LoosePool");
    loose.prefab = &bullet;
    loose.extendAmount = 1;

    SceneObject* item = loose.Get();  // made (OnReturn), then handed out (OnGet)

    ASSERT_NE(item, nullptr);
    // The engine's own log, without the logger's ": ".
    const std::string cast = "You have to define the cast to SceneObject";
    EXPECT_EQ(t.Errors(), (Lines{cast, cast}));
    // The hooks could not reach the object, so it was never switched off.
    EXPECT_TRUE(item->ActiveSelf());
}

}  // namespace
