/*
 * Tests event assets: the order listeners run in, what happens when listeners change, die or throw
 * during a raise, and how typed arguments arrive. Recording listeners append a word to a shared
 * list, and each test compares that list with the expected sequence. The fixture's Raise clears
 * the list first, so each result covers one raise only. A raise works on the listeners registered
 * when it began, so changes made by a listener show from the next raise on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Events/PopupEvent.h"
#include "core/Events/SimpleEvent.h"
#include "core/Events/TypedEvents.h"
#include "tests/support/TestWorld.h"

namespace {

using Trelk::Systems::Core::PopupEvent;
using Trelk::Systems::Core::Events::IntEvent;
using Trelk::Systems::Core::Events::SimpleEvent;
using trelk_systems::Scripts::_Systems::Core::Events::TransformBoolEvent;
using Lines = std::vector<std::string>;

// Listeners that record their calls; some change the event they listen to.
struct Calls {
    // Needed only by RemoveC and AddD, which edit the event while it is being raised.
    SimpleEvent* event = nullptr;
    Lines seen;

    void A() { seen.push_back("A"); }
    void B() { seen.push_back("B"); }
    void C() { seen.push_back("C"); }
    void D() { seen.push_back("D"); }
    void RemoveC() {
        seen.push_back("removeC");
        event->RemoveListener<&Calls::C>(this);
    }
    void AddD() {
        seen.push_back("addD");
        event->AddListener<&Calls::D>(this);
    }
    void Fail() {
        seen.push_back("fail");
        throw std::runtime_error("listener failed");
    }
};

// A listener that is an engine object, so it can be destroyed while registered.
class ListenerAsset : public engine::Asset {
public:
    Calls* calls = nullptr;
    void Heard() { calls->seen.push_back("asset"); }
};

// The members depend on one another in declaration order: the World creates the event, and calls
// then takes the event's address. Reordering them would use a member before it is built.
class EventAssetTest : public testing::Test {
protected:
    Lines Raise() {
        calls.seen.clear();
        event.Invoke();
        return calls.seen;
    }

    testing_support::TestWorld t;
    SimpleEvent& event = t.world.CreateAsset<SimpleEvent>("Event");
    Calls calls{&event, {}};
};

TEST_F(EventAssetTest, ListenersRunInTheOrderAdded) {
    EXPECT_EQ(Raise(), Lines{});
    event.AddListener<&Calls::A>(&calls);
    event.AddListener<&Calls::B>(&calls);
    event.AddListener<&Calls::C>(&calls);
    EXPECT_EQ(Raise(), (Lines{"A", "B", "C"}));
    EXPECT_TRUE(t.Lines().empty());
}

// One removal drops every registration of the listener but only one entry of the separate record.
// Starting from A, B, A, one registration (B) and two record entries (B, A) are left.
TEST_F(EventAssetTest, ListenerAddedTwiceRunsTwiceAndOneRemoveTakesBoth) {
    event.AddListener<&Calls::A>(&calls);
    event.AddListener<&Calls::B>(&calls);
    event.AddListener<&Calls::A>(&calls);
    EXPECT_EQ(Raise(), (Lines{"A", "B", "A"}));

    event.RemoveListener<&Calls::A>(&calls);
    EXPECT_EQ(Raise(), Lines{"B"});
    EXPECT_EQ(event.RegistrationCount(), 1u);
    // The record of added listeners loses only the first equal entry.
    EXPECT_EQ(event.RecordedListenerCount(), 2u);

    // Removing a listener that was never added changes nothing.
    event.RemoveListener<&Calls::C>(&calls);
    EXPECT_EQ(event.RegistrationCount(), 1u);
    EXPECT_EQ(event.RecordedListenerCount(), 2u);
    EXPECT_EQ(Raise(), Lines{"B"});
}

// C is registered last, so it is removed before its turn in the first raise.
TEST_F(EventAssetTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    event.AddListener<&Calls::RemoveC>(&calls);
    event.AddListener<&Calls::AddD>(&calls);
    event.AddListener<&Calls::C>(&calls);
    // C was removed during the raise but comes later, so it still runs; D was added during it.
    EXPECT_EQ(Raise(), (Lines{"removeC", "addD", "C"}));
    EXPECT_EQ(Raise(), (Lines{"removeC", "addD", "D"}));
}

TEST_F(EventAssetTest, DestroyedListenerIsSkippedSilently) {
    auto& listener = t.world.CreateAsset<ListenerAsset>("Listener");
    listener.calls = &calls;
    event.AddListener<&Calls::A>(&calls);
    event.AddListener<&ListenerAsset::Heard>(&listener);
    event.AddListener<&Calls::B>(&calls);
    EXPECT_EQ(Raise(), (Lines{"A", "asset", "B"}));

    // The listener is destroyed without being removed from the event, so the event itself must
    // notice that its target is gone.
    t.world.DestroyImmediate(listener);
    EXPECT_EQ(Raise(), (Lines{"A", "B"}));
    EXPECT_TRUE(t.Lines().empty());
}

TEST_F(EventAssetTest, FailingListenerEndsTheRaiseAndReachesTheCaller) {
    event.AddListener<&Calls::A>(&calls);
    event.AddListener<&Calls::Fail>(&calls);
    event.AddListener<&Calls::B>(&calls);
    // Raise is not used here because the exception would leave it before it could return the list.
    // The list is cleared by hand and read afterwards instead.
    calls.seen.clear();
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(calls.seen, (Lines{"A", "fail"}));

    // The event recovers from the failed raise.
    event.RemoveListener<&Calls::Fail>(&calls);
    // B, which the failed raise never reached, runs again once the failing listener is removed.
    EXPECT_EQ(Raise(), (Lines{"A", "B"}));
}

// Receives the arguments of typed raises.
struct Payloads {
    Lines seen;
    std::vector<PopupButton> buttons;

    void Int(const int32_t& n) { seen.push_back("int " + std::to_string(n)); }
    // The parameters are const references to the event's exact argument types, so the Transform
    // pointer is itself taken by reference.
    void TransformFlag(engine::Transform* const& transform, const bool& flag) {
        seen.push_back("transform " + transform->GetSceneObject().Name() + " " +
                       (flag ? "true" : "false"));
    }
    void Popup(const std::string& title, const std::string& description,
               const std::vector<PopupButton>& popupButtons) {
        seen.push_back("popup " + title + "|" + description + "|" +
                       std::to_string(popupButtons.size()));
        // Copies the buttons so that a test can still press them after the raise has returned.
        buttons = popupButtons;
    }
};

// Two receivers on one event each get the full arguments. The second is not registered for the
// flag event, so its list lacks that line.
TEST_F(EventAssetTest, TypedEventsDeliverTheirArgumentsToEveryListener) {
    Payloads first;
    Payloads second;
    auto& ints = t.world.CreateAsset<IntEvent>("Ints");
    ints.AddListener<&Payloads::Int>(&first);
    ints.AddListener<&Payloads::Int>(&second);
    ints.Invoke(-12);

    auto& flags = t.world.CreateAsset<TransformBoolEvent>("Flags");
    flags.AddListener<&Payloads::TransformFlag>(&first);
    flags.Invoke(&t.world.CreateSceneObject("Car").GetTransform(), true);

    auto& popups = t.world.CreateAsset<PopupEvent>("Popups");
    popups.AddListener<&Payloads::Popup>(&first);
    popups.AddListener<&Payloads::Popup>(&second);
    popups.Invoke("T", "D", {});

    EXPECT_EQ(first.seen, (Lines{"int -12", "transform Car true", "popup T|D|0"}));
    EXPECT_EQ(second.seen, (Lines{"int -12", "popup T|D|0"}));
}

TEST_F(EventAssetTest, PopupButtonsArriveWithCaptionAndAction) {
    Payloads payloads;
    auto& popups = t.world.CreateAsset<PopupEvent>("Popups");
    popups.AddListener<&Payloads::Popup>(&payloads);
    int clicks = 0;
    popups.Invoke("Level failed", "Try again?",
                  {PopupButton("Retry", [&clicks] { ++clicks; }), PopupButton("Quit", nullptr)});

    // Stops the test unless exactly two buttons arrived, which makes the indexing below valid.
    ASSERT_EQ(payloads.seen, Lines{"popup Level failed|Try again?|2"});
    EXPECT_EQ(payloads.buttons[0].text, "Retry");
    EXPECT_EQ(payloads.buttons[1].text, "Quit");
    // The action still reaches the local counter through its captured reference. The Quit button
    // was given a null action, so only its caption is checked.
    payloads.buttons[0].action();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
