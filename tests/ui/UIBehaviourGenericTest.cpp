/*
 * Tests the popup panel end to end: a PopupEvent carries a title, a description and button
 * entries, and a SimpleEvent closes the panel. On a message the panel fills its texts, copies the
 * template button once per usable entry and selects its state P. On close it selects the
 * remembered state below and destroys the copies, which stay in the row until the frame ends. The
 * tests therefore read the row both before and after running a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Events/PopupEvent.h"
#include "core/Events/SimpleEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/ScreenScene.h"
#include "ui/Behaviours/UIBehaviour_Generic.h"

namespace {

using engine::SceneObject;
using screens_test::Machine;
using Trelk::Systems::Core::PopupEvent;
using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::UI::UIState;
using Names = std::vector<std::string>;
using Buttons = std::vector<UIBehaviour_Generic::PopupButton>;

// A screen for X under a popup panel for P. The panel's content holds a title, a description
// and a "Buttons" row with an inactive template button whose label is on a child.
class UIBehaviourGenericTest : public testing::Test {
protected:
    // The member initialisers have already wired the events, texts and template by the time this
    // body runs, so the panel wakes with its fields set.
    UIBehaviourGenericTest() {
        screen.Show();
        panel.Show();
        log.Follow(m.system);
    }

    void Show(const std::string& title, const Buttons& buttons) {
        popupEvent.Invoke(title, title + " text", buttons);
    }
    // The created buttons under the row, in order: their labels, with "~" for one being
    // destroyed at the end of the frame.
    Names Labels() const {
        Names out;
        const engine::Transform& transform = row.GetTransform();
        // Starts at 1 because child 0 is the inactive template, which is never one of the created
        // buttons.
        for (std::size_t i = 1; i < transform.ChildCount(); ++i) {
            const SceneObject& copy = transform.GetChild(i).GetSceneObject();
            const auto* text = copy.GetComponentInChildren<engine::Text>(true);
            out.push_back((copy.IsBeingDestroyed() ? "~" : "") +
                          (text != nullptr ? text->GetText() : "?"));
        }
        return out;
    }
    engine::Button& Created(std::size_t i) const {
        // The offset skips the template, so Created(1) is child 2. Copies waiting to be destroyed
        // still count: right after a second message, index 0 may be a button of the first.
        return *row.GetTransform().GetChild(i + 1).GetSceneObject().GetComponent<engine::Button>();
    }
    std::string Current() const {
        const UIState* state = m.system.CurrentState.Get();
        return state != nullptr ? state->Name() : "none";
    }

    testing_support::TestWorld t;
    Machine m{t.world};
    PopupEvent& popupEvent = t.world.CreateAsset<PopupEvent>("ShowPopup");
    SimpleEvent& closeEvent = t.world.CreateAsset<SimpleEvent>("ClosePopup");
    screens_test::Screen<> screen{t.world, m.system, "Screen", {{&m.x}}};
    screens_test::Screen<UIBehaviour_Generic> panel{t.world, m.system, "Popup", {{&m.p}}};
    SceneObject& row = screens_test::UiChild(t.world, "Buttons", panel.content);
    // Its initialiser uses row, the panel, both events and the machine, so all of them must be
    // declared above it.
    engine::Text* label = &screens_test::WirePopupPanel(t.world, panel.behaviour, panel.content,
                                                        row, popupEvent, closeEvent, m);
    screens_test::StateLog log;
    Names clicked;
};

TEST_F(UIBehaviourGenericTest, MessageFillsTheTextsAndOneButtonPerEntryOverTheScreenBelow) {
    m.x.Select();
    Show("Quit", {{"Yes", [this] { clicked.push_back("Yes"); }},
                  {"No", [this] { clicked.push_back("No"); }}});

    EXPECT_EQ(panel.behaviour._title->GetText(), "Quit");
    EXPECT_EQ(panel.behaviour._description->GetText(), "Quit text");
    EXPECT_EQ(Labels(), (Names{"Yes", "No"}));
    // The template is inactive, so each copy has to be activated for the player to see it.
    EXPECT_TRUE(Created(0).GetSceneObject().ActiveSelf());
    EXPECT_EQ(label->GetText(), "");  // the template keeps its own label
    EXPECT_EQ(Current(), "P");
    EXPECT_EQ(panel.Open(), "P");
    EXPECT_EQ(screen.Open(), "X");  // the screen below stays open

    Created(1).Click();
    EXPECT_EQ(clicked, Names{"No"});
    EXPECT_EQ(Current(), "P");  // a click does not close the panel
}

TEST_F(UIBehaviourGenericTest, CloseReturnsToTheStateBelowAndRemovesTheButtons) {
    m.x.Select();
    Show("First", {{"A", [] {}}, {"B", [] {}}});
    closeEvent.Invoke();
    EXPECT_EQ(Current(), "X");
    EXPECT_EQ(panel.Open(), "closed");
    EXPECT_EQ(Labels(), (Names{"~A", "~B"}));
    // Destruction is deferred, so one frame must run before the row is free of the old copies.
    t.Frames(1);
    EXPECT_EQ(Labels(), Names{});

    Show("Second", {{"OK", [] {}}});
    EXPECT_EQ(Labels(), Names{"OK"});
    closeEvent.Invoke();
    t.Frames(1);

    // Closing again selects the remembered state once more and has nothing to destroy.
    log.states.clear();
    // X is already current, yet selecting it again is still announced, which is why the log holds
    // one X rather than nothing.
    closeEvent.Invoke();
    EXPECT_EQ(log.states, Names{"X"});
    EXPECT_EQ(row.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(panel.behaviour._title->GetText(), "Second");  // the texts stay
}

TEST_F(UIBehaviourGenericTest, SecondMessageReplacesTheFirstAndStillReturnsBelowBoth) {
    m.x.Select();
    Show("First", {{"A", [] {}}, {"B", [] {}}});
    // P is already current when this message arrives. If the panel's own state were remembered as
    // the one below, the close would return to P instead of X.
    Show("Second", {{"C", [] {}}});
    EXPECT_EQ(panel.behaviour._title->GetText(), "Second");
    EXPECT_EQ(Labels(), (Names{"~A", "~B", "C"}));
    EXPECT_EQ(Current(), "P");

    closeEvent.Invoke();
    EXPECT_EQ(Current(), "X");
    t.Frames(1);
    EXPECT_EQ(Labels(), Names{});
}

TEST_F(UIBehaviourGenericTest, CloseWithNothingToReturnToSelectsNothingAndRemovesTheButtons) {
    Show("Early", {{"OK", [] {}}});  // the machine has no state yet
    EXPECT_EQ(Current(), "P");
    log.states.clear();
    closeEvent.Invoke();
    EXPECT_EQ(log.states, Names{});
    // With no earlier state to go back to, P remains current even though the buttons are being
    // removed.
    EXPECT_EQ(Current(), "P");
    EXPECT_EQ(Labels(), Names{"~OK"});
}

TEST_F(UIBehaviourGenericTest, ActionThatClosesThePanelFromItsOwnClick) {
    m.x.Select();
    Show("Done", {{"Close", [this] {
                       clicked.push_back("Close");
                       closeEvent.Invoke();
                   }}});
    // The action closes the panel while the click on its button is still in progress, so the
    // button is marked for destruction inside its own call. It goes at the end of the frame, after
    // the click has returned.
    Created(0).Click();
    EXPECT_EQ(clicked, Names{"Close"});
    EXPECT_EQ(Current(), "X");
    t.Frames(1);
    EXPECT_EQ(Labels(), Names{});
}

TEST_F(UIBehaviourGenericTest, EntryWithoutActionIsSkipped) {
    m.x.Select();
    Show("Partial", {{"Broken", nullptr}, {"Fine", [] {}}});
    // The skipped entry leaves no gap in the row: the copy for Fine comes straight after the
    // template.
    EXPECT_EQ(Labels(), Names{"Fine"});
    EXPECT_EQ(t.Errors(), Names{": UIBehaviour_Generic on Popup was given the popup button "
                                "Broken without an action; it is skipped"});
}

TEST_F(UIBehaviourGenericTest, TemplateWithoutLabelGivesNoButtonsButTheMessageShows) {
    // A label on an inactive child does not count.
    label->GetSceneObject().SetActive(false);
    m.x.Select();
    Show("Bare", {{"A", [] {}}, {"B", [] {}}});
    EXPECT_EQ(Labels(), Names{});
    EXPECT_EQ(Current(), "P");
    // Two entries were given but one error is expected, so the missing label is reported per
    // message and not per button.
    EXPECT_EQ(t.Errors(), Names{": UIBehaviour_Generic on Popup has a template button without a "
                                "text for its label; the message shows no buttons"});
}

TEST_F(UIBehaviourGenericTest, MissingCloseEventOrStateIsReportedAndNothingIsSelected) {
    // Disabling before the fields change and enabling afterwards makes the panel join its events
    // again with the close event missing.
    panel.behaviour.SetEnabled(false);
    panel.behaviour._popupCloseEvent = nullptr;
    panel.behaviour._state = nullptr;
    panel.behaviour.SetEnabled(true);
    m.x.Select();
    Show("Lost", {{"A", [] {}}});
    EXPECT_EQ(Labels(), Names{"A"});
    // Without a state of its own the panel has nothing to select, so X stays current although the
    // button was created.
    EXPECT_EQ(Current(), "X");
    EXPECT_EQ(t.Errors(), (Names{": UIBehaviour_Generic on Popup has no close event",
                                 ": UIBehaviour_Generic on Popup has no state of its own"}));
}

TEST_F(UIBehaviourGenericTest, ListensOnlyWhileEnabledAndLeavesTheEventsItJoined) {
    PopupEvent& other = t.world.CreateAsset<PopupEvent>("OtherPopup");
    t.world.LoadAsset(other);
    // The field is swapped while the panel is still registered with the first event. Leaving
    // whatever the field names at disable time would strand that registration, and the count below
    // would be 1.
    panel.behaviour._popupEvent = &other;
    panel.behaviour.SetEnabled(false);
    EXPECT_EQ(popupEvent.RegistrationCount(), 0u);
    EXPECT_EQ(closeEvent.RegistrationCount(), 0u);

    m.x.Select();
    Show("Unheard", {{"A", [] {}}});
    EXPECT_EQ(Current(), "X");

    panel.behaviour.SetEnabled(true);
    EXPECT_EQ(other.RegistrationCount(), 1u);
    // Invoked directly because Show() always raises popupEvent, which the panel has left.
    other.Invoke("Heard", "", {{"B", [] {}}});
    EXPECT_EQ(Labels(), Names{"B"});
}

}  // namespace
