// CallbackList order and change-during-raise rules, and Delegate identity.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Delegate.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::CallbackList;
using engine::Delegate;
using Trace = std::vector<std::string>;

// A subscriber that writes "<name><value>" to a trace, then runs an optional action, so a test
// can script what happens in the middle of a raise.
struct Hook {
    std::string name;
    Trace* trace = nullptr;
    std::function<void(int)> then;

    void On(const int& value) {
        trace->push_back(name + std::to_string(value));
        if (then) then(value);
    }
    void Other(const int& value) { trace->push_back(name + "-other" + std::to_string(value)); }
};

class CallbackListTest : public ::testing::Test {
protected:
    static Delegate<int> On(Hook& hook) { return Delegate<int>::Bind<&Hook::On>(&hook); }

    Trace RaiseAndTake(int value) {
        list.Raise(value);
        return std::exchange(trace, {});
    }

    Trace trace;
    Hook a{"a", &trace, {}};
    Hook b{"b", &trace, {}};
    Hook c{"c", &trace, {}};
    CallbackList<int> list;
};

TEST_F(CallbackListTest, RunsInSubscriptionOrderAndKeepsDuplicates) {
    list.Subscribe(On(b));
    list.Subscribe(On(a));
    list.Subscribe(On(b));
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(RaiseAndTake(1), (Trace{"b1", "a1", "b1"}));
}

TEST_F(CallbackListTest, UnsubscribeRemovesTheMostRecentEqualEntry) {
    list.Subscribe(On(a));
    list.Subscribe(On(b));
    list.Subscribe(On(a));
    EXPECT_TRUE(list.Unsubscribe(On(a)));
    // Removing the first "a" instead would leave b before a.
    EXPECT_EQ(RaiseAndTake(1), (Trace{"a1", "b1"}));
    EXPECT_FALSE(list.Unsubscribe(On(c)));
    EXPECT_EQ(list.Count(), 2u);
}

TEST_F(CallbackListTest, RemoveAllRemovesEveryEqualEntry) {
    list.Subscribe(On(a));
    list.Subscribe(On(b));
    list.Subscribe(On(a));
    list.Subscribe(On(c));
    EXPECT_EQ(list.RemoveAll(On(a)), 2u);
    EXPECT_EQ(RaiseAndTake(1), (Trace{"b1", "c1"}));
    EXPECT_EQ(list.RemoveAll(On(a)), 0u);
}

TEST_F(CallbackListTest, SubscriberAddedDuringRaiseRunsFromTheNextRaise) {
    a.then = [&](int) { list.Subscribe(On(c)); };
    list.Subscribe(On(a));
    list.Subscribe(On(b));
    EXPECT_EQ(RaiseAndTake(1), (Trace{"a1", "b1"}));
    a.then = nullptr;
    EXPECT_EQ(RaiseAndTake(2), (Trace{"a2", "b2", "c2"}));
}

TEST_F(CallbackListTest, SubscriberRemovedDuringRaiseRunsOnlyIfItComesLater) {
    // a removes the later b: b still runs in this raise. c removes the earlier a: a already ran.
    a.then = [&](int) { list.Unsubscribe(On(b)); };
    c.then = [&](int) { list.Unsubscribe(On(a)); };
    list.Subscribe(On(a));
    list.Subscribe(On(b));
    list.Subscribe(On(c));
    EXPECT_EQ(RaiseAndTake(1), (Trace{"a1", "b1", "c1"}));
    c.then = nullptr;
    EXPECT_EQ(RaiseAndTake(2), (Trace{"c2"}));
    EXPECT_EQ(list.Count(), 1u);
}

TEST_F(CallbackListTest, NestedRaiseSeesTheListAsItWasWhenItBegan) {
    // During the outer raise, a removes b and subscribes c, then raises again. The nested raise
    // began after both changes; the outer one began before them.
    a.then = [&](int value) {
        if (value != 1) return;
        list.Unsubscribe(On(b));
        list.Subscribe(On(c));
        list.Raise(2);
    };
    list.Subscribe(On(a));
    list.Subscribe(On(b));
    EXPECT_EQ(RaiseAndTake(1), (Trace{"a1", "a2", "c2", "b1"}));
    EXPECT_EQ(RaiseAndTake(3), (Trace{"a3", "c3"}));
}

TEST_F(CallbackListTest, ThrowingSubscriberEndsTheRaiseAndTheListStaysUsable) {
    a.then = [&](int) { list.Unsubscribe(On(c)); };  // a removal pending when b throws
    b.then = [](int) { throw std::runtime_error("subscriber failed"); };
    list.Subscribe(On(a));
    list.Subscribe(On(b));
    list.Subscribe(On(c));
    list.Subscribe(On(a));
    EXPECT_THROW(list.Raise(1), std::runtime_error);
    EXPECT_EQ(std::exchange(trace, {}), (Trace{"a1", "b1"}));

    a.then = nullptr;
    b.then = nullptr;
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(RaiseAndTake(2), (Trace{"a2", "b2", "a2"}));
    // Removals take effect at once again, now that no raise is running.
    EXPECT_TRUE(list.Unsubscribe(On(b)));
    EXPECT_EQ(RaiseAndTake(3), (Trace{"a3", "a3"}));
}

// A listener that is an engine object, so the list can tell when it has been destroyed.
class Receiver : public engine::Component {
public:
    Trace* trace = nullptr;
    engine::SceneObject* destroyWhenCalled = nullptr;

    void On(const int& value) {
        trace->push_back(GetSceneObject().Name() + std::to_string(value));
        if (destroyWhenCalled != nullptr) GetWorld().DestroyImmediate(*destroyWhenCalled);
        destroyWhenCalled = nullptr;
    }
};

TEST(CallbackListRaise, SkipsDestroyedTargetsAndCallsTheRest) {
    testing_support::TestWorld t;
    Trace trace;
    CallbackList<int> list;
    std::vector<Receiver*> receivers;
    for (const char* name : {"r", "gone", "s", "later", "t"}) {
        auto& r = t.world.CreateSceneObject(name).AddComponent<Receiver>();
        r.trace = &trace;
        receivers.push_back(&r);
        list.Subscribe(Delegate<int>::Bind<&Receiver::On>(&r));
    }
    t.world.DestroyImmediate(receivers[1]->GetSceneObject());
    // Destroyed by an earlier subscriber in the middle of the raise.
    receivers[2]->destroyWhenCalled = &receivers[3]->GetSceneObject();

    list.Raise(1);
    EXPECT_EQ(trace, (Trace{"r1", "s1", "t1"}));
}

void FreeA(const int&) {}
void FreeB(const int&) {}

TEST(DelegateEquality, SameOperationOnTheSameTargetIsEqual) {
    Trace trace;
    Hook h1{"h1", &trace, {}};
    Hook h2{"h2", &trace, {}};
    using D = Delegate<int>;

    EXPECT_EQ(D::Bind<&Hook::On>(&h1), D::Bind<&Hook::On>(&h1));
    EXPECT_NE(D::Bind<&Hook::On>(&h1), D::Bind<&Hook::On>(&h2));
    EXPECT_NE(D::Bind<&Hook::On>(&h1), D::Bind<&Hook::Other>(&h1));

    EXPECT_EQ(D::Bind<&FreeA>(), D::Bind<&FreeA>());
    EXPECT_NE(D::Bind<&FreeA>(), D::Bind<&FreeB>());

    // An owned closure is identified by its type and its owner.
    auto record = [t = &trace](const int& v) { t->push_back(std::to_string(v)); };
    EXPECT_EQ(D::Bind(&h1, record), D::Bind(&h1, record));
    EXPECT_NE(D::Bind(&h1, record), D::Bind(&h2, record));

    D bound = D::Bind<&Hook::Other>(&h2);
    bound(5);
    EXPECT_EQ(trace, (Trace{"h2-other5"}));
    EXPECT_FALSE(D{});
}

}  // namespace
