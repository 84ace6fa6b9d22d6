/*
 * Checks that a reactive variable stores a new value before it calls its listeners, what happens
 * when listeners are added, removed, destroyed or throw, and which JSON text it is written as and
 * read from. The fixture creates an IntVariable in a TestWorld and a Watchers recorder that points
 * at it. Listen subscribes a Watchers method, a change to the variable triggers it, and the
 * recorder notes the value it reads back. The tests then compare those notes, which show both the
 * call order and the stored value.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/ReactiveVariables/Variables.h"
#include "engine/JsonForm.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace Trelk::Systems::Core::ReactiveVariables;
using Lines = std::vector<std::string>;

// Listeners of one IntVariable; each records the value it read from the variable.
struct Watchers {
    IntVariable* variable = nullptr;
    Lines seen;

    // The callbacks carry no argument, so the value is read from the variable itself. A note such
    // as "first 5" therefore proves that 5 was stored before the notification.
    void Record(const char* who) { seen.push_back(who + std::to_string(variable->Value())); }
    void First() { Record("first "); }
    void Second() { Record("second "); }
    void Third() { Record("third "); }
    // Unsubscribes from inside a notification, while the list is being walked.
    void RemoveThird() {
        Record("removeThird ");
        variable->onValueChanged.Unsubscribe(engine::Delegate<>::Bind<&Watchers::Third>(this));
    }
    void AddThird() {
        Record("addThird ");
        variable->onValueChanged.Subscribe(engine::Delegate<>::Bind<&Watchers::Third>(this));
    }
    // Notes the call before throwing, so a test can tell that this listener was reached.
    void Fail() {
        Record("fail ");
        throw std::runtime_error("listener failed");
    }
};

class ReactiveVariableTest : public testing::Test {
protected:
    // The method is a template argument because Bind takes it at compile time. Listeners run in
    // the order of the Listen calls.
    template <auto Method>
    void Listen() {
        variable.onValueChanged.Subscribe(engine::Delegate<>::Bind<Method>(&watchers));
    }

    // Declaration order matters: the world must exist before it can create the variable, and
    // watchers takes the variable's address.
    testing_support::TestWorld t;
    IntVariable& variable = t.world.CreateAsset<IntVariable>("Level");
    Watchers watchers{&variable, {}};
};

TEST_F(ReactiveVariableTest, EveryAssignmentNotifiesWithTheNewValueStored) {
    Listen<&Watchers::First>();
    Listen<&Watchers::Second>();
    variable.SetValue(5);
    // Assigning the value already held notifies again; there is no check for equality.
    variable.SetValue(5);
    EXPECT_EQ(variable.Value(), 5);
    EXPECT_EQ(watchers.seen, (Lines{"first 5", "second 5", "first 5", "second 5"}));
}

// A component that listens and records, but never unsubscribes (as a buggy display would).
struct ForgetfulListener : engine::Component {
    // Must be set before the first notification, since Heard writes through it without a null
    // check.
    Lines* seen = nullptr;
    void Heard() { seen->push_back(GetSceneObject().Name()); }
};

TEST_F(ReactiveVariableTest, AListenerDestroyedWhileSubscribedIsSkipped) {
    Lines seen;
    for (const char* name : {"kept", "gone"}) {
        auto& listener = t.world.CreateSceneObject(name).AddComponent<ForgetfulListener>();
        listener.seen = &seen;
        variable.onValueChanged.Subscribe(
            engine::Delegate<>::Bind<&ForgetfulListener::Heard>(&listener));
    }
    // The last root object is the one named "gone", created in the second pass of the loop.
    t.world.DestroyImmediate(*t.world.RootObjects().back());
    // Nothing has unsubscribed the destroyed listener, yet the raise passes over it and calls only
    // "kept".
    variable.SetValue(1);
    EXPECT_EQ(seen, (Lines{"kept"}));
}

TEST_F(ReactiveVariableTest, SetValueWithoutNotifyOnlyStores) {
    Listen<&Watchers::First>();
    variable.SetValueWithoutNotify(9);
    EXPECT_EQ(variable.Value(), 9);
    EXPECT_TRUE(watchers.seen.empty());

    // With no listeners at all, SetValue just stores the value.
    IntVariable& unheard = t.world.CreateAsset<IntVariable>("Unheard");
    unheard.SetValue(4);
    EXPECT_EQ(unheard.Value(), 4);
}

TEST_F(ReactiveVariableTest, ResetToDefaultNotifiesOnceEvenWhenAlreadyDefault) {
    variable.defaultValue = 3;
    // The value already equals the default, so the notification below comes from the reset itself
    // and not from a change.
    variable.SetValueWithoutNotify(3);
    Listen<&Watchers::First>();
    variable.ResetToDefault();
    EXPECT_EQ(watchers.seen, Lines{"first 3"});

    variable.SetValueWithoutNotify(11);
    // Resetting through the base type must restore the typed default and notify, as the direct
    // call does.
    Variable& base = variable;
    base.ResetToDefault();
    EXPECT_EQ(variable.Value(), 3);
    EXPECT_EQ(watchers.seen, (Lines{"first 3", "first 3"}));
}

TEST_F(ReactiveVariableTest, ChangesDuringANotificationTakeEffectFromTheNextOne) {
    Listen<&Watchers::RemoveThird>();
    Listen<&Watchers::AddThird>();
    Listen<&Watchers::Third>();
    variable.SetValue(1);
    // The removed Third comes later, so it still hears this change; the added one does not.
    EXPECT_EQ(watchers.seen, (Lines{"removeThird 1", "addThird 1", "third 1"}));

    watchers.seen.clear();
    // After the first change the old Third is gone and the one added then stands last. The second
    // change repeats the pattern: it still reaches that Third, removes it and adds another for the
    // next round.
    variable.SetValue(2);
    EXPECT_EQ(watchers.seen, (Lines{"removeThird 2", "addThird 2", "third 2"}));
}

TEST_F(ReactiveVariableTest, FailingListenerEndsTheNotificationButTheValueStays) {
    Listen<&Watchers::First>();
    Listen<&Watchers::Fail>();
    Listen<&Watchers::Second>();
    EXPECT_THROW(variable.SetValue(8), std::runtime_error);
    // The value is stored before the listeners run and is not rolled back, so it stays 8 although
    // Second never heard of it.
    EXPECT_EQ(variable.Value(), 8);
    EXPECT_EQ(watchers.seen, (Lines{"first 8", "fail 8"}));
}

TEST_F(ReactiveVariableTest, OtherValueTypesStoreAndNotify) {
    auto& text = t.world.CreateAsset<StringVariable>("Text");
    // The recorder still reads the fixture's IntVariable, not this text, so only the number of
    // notes means anything here: two from the text and one from the position make three.
    text.onValueChanged.Subscribe(engine::Delegate<>::Bind<&Watchers::First>(&watchers));
    text.SetValue("abc");
    text.SetValue("");
    EXPECT_EQ(text.Value(), "");

    auto& position = t.world.CreateAsset<Vector3Variable>("Position");
    position.onValueChanged.Subscribe(engine::Delegate<>::Bind<&Watchers::First>(&watchers));
    position.SetValue({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(position.Value(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(watchers.seen.size(), 3u);
}

// The JSON form the save file holds: defaultValue first, val second.
template <class V, class T>
std::string JsonOf(engine::World& world, T defaultValue, T value) {
    // Both values must deduce to the same T, which is why the callers pass std::string and vector
    // objects rather than bare literals.
    V& variable = world.CreateAsset<V>("Variable");
    variable.defaultValue = defaultValue;
    variable.SetValueWithoutNotify(value);
    return engine::ToJson(variable);
}

// Loads `json` into a fresh variable and writes it back.
template <class V>
std::string Reloaded(engine::World& world, const std::string& json) {
    V& variable = world.CreateAsset<V>("Reloaded");
    std::string error;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(engine::FromJsonOverwrite(json, variable, error)) << error;
    return engine::ToJson(variable);
}

TEST_F(ReactiveVariableTest, JsonFormOfEveryVariableType) {
    engine::World& w = t.world;
    // Each pair holds the text written and the text expected. Floats come out in short form: 0.1f
    // as 0.1 and -2.0f as -2. The quote inside a string is escaped.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {JsonOf<IntVariable>(w, 0, 120), R"({"defaultValue":0,"val":120})"},
        {JsonOf<IntVariable>(w, -5, 2147483647), R"({"defaultValue":-5,"val":2147483647})"},
        {JsonOf<BoolVariable>(w, false, true), R"({"defaultValue":false,"val":true})"},
        {JsonOf<FloatVariable>(w, 0.0f, 0.1f), R"({"defaultValue":0,"val":0.1})"},
        {JsonOf<StringVariable>(w, std::string(), std::string("a\"b")),
         R"({"defaultValue":"","val":"a\"b"})"},
        {JsonOf<Vector2Variable>(w, engine::Vector2{}, engine::Vector2{1.5f, -2.0f}),
         R"({"defaultValue":{"x":0,"y":0},"val":{"x":1.5,"y":-2}})"},
        {JsonOf<Vector3Variable>(w, engine::Vector3{0, 0, 1}, engine::Vector3{0.25f, 3, -1}),
         R"({"defaultValue":{"x":0,"y":0,"z":1},"val":{"x":0.25,"y":3,"z":-1}})"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);

    // The indexes follow the row order of the table above, so a row inserted there shifts them.
    // Row 1 is a second IntVariable and is not reloaded.
    EXPECT_EQ(Reloaded<IntVariable>(w, cases[0].second), cases[0].second);
    EXPECT_EQ(Reloaded<BoolVariable>(w, cases[2].second), cases[2].second);
    EXPECT_EQ(Reloaded<FloatVariable>(w, cases[3].second), cases[3].second);
    EXPECT_EQ(Reloaded<StringVariable>(w, cases[4].second), cases[4].second);
    EXPECT_EQ(Reloaded<Vector2Variable>(w, cases[5].second), cases[5].second);
    EXPECT_EQ(Reloaded<Vector3Variable>(w, cases[6].second), cases[6].second);
}

TEST_F(ReactiveVariableTest, LoadingReplacesTheDefaultThatResetRestores) {
    // Starts with default and value both 1, so the 40 and 120 seen later can only come from the
    // JSON.
    variable.defaultValue = 1;
    variable.SetValueWithoutNotify(1);
    Listen<&Watchers::First>();
    std::string error;
    ASSERT_TRUE(engine::FromJsonOverwrite(R"({"defaultValue":40,"val":120})", variable, error))
        << error;
    EXPECT_EQ(variable.Value(), 120);
    EXPECT_EQ(variable.defaultValue, 40);
    // Loading itself notifies no one; whoever loads raises the notification.
    EXPECT_TRUE(watchers.seen.empty());

    // The reset goes to the loaded default of 40, not the earlier 1, and gives the first
    // notification of this test.
    variable.ResetToDefault();
    EXPECT_EQ(variable.Value(), 40);
    EXPECT_EQ(watchers.seen, Lines{"first 40"});
}

}  // namespace
