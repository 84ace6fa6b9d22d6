// Pointer routing: what is hit, which handler hears which call, and when.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Component;
using engine::Image;
using engine::PointerEventData;
using engine::SceneObject;
using engine::Vector2;
using Lines = std::vector<std::string>;
using ui_test::MakeBox;
using ui_test::MakeStretched;

// Writes "<object>:<call>" for each call it hears.
class Recorder : public Component {
public:
    // Must be set before the first call arrives, as Record uses it unchecked. Recorders share one
    // list, which is what lets a test check the order of calls across objects.
    Lines* lines = nullptr;
    // The events this recorder alone heard, in order. Its indexes match the shared list only while
    // no other recorder writes there.
    std::vector<PointerEventData> data;

protected:
    void Record(const char* call, const PointerEventData& d) {
        lines->push_back(GetSceneObject().Name() + ":" + call);
        data.push_back(d);
    }
};

class AllHandlers : public Recorder,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::PointerClickHandler,
                    public engine::BeginDragHandler,
                    public engine::DragHandler,
                    public engine::EndDragHandler,
                    public engine::PointerEnterHandler,
                    public engine::PointerExitHandler {
public:
    void OnPointerDown(const PointerEventData& d) override { Record("Down", d); }
    void OnPointerUp(const PointerEventData& d) override { Record("Up", d); }
    void OnPointerClick(const PointerEventData& d) override { Record("Click", d); }
    void OnBeginDrag(const PointerEventData& d) override { Record("BeginDrag", d); }
    void OnDrag(const PointerEventData& d) override { Record("Drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Record("EndDrag", d); }
    void OnPointerEnter(const PointerEventData& d) override { Record("Enter", d); }
    void OnPointerExit(const PointerEventData& d) override { Record("Exit", d); }
};

// Has no press or release handler, so it shows that a click is delivered to an object that never
// asked for the press.
class ClickOnly : public Recorder, public engine::PointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& d) override { Record("Click", d); }
};

class EnterExitOnly : public Recorder,
                      public engine::PointerEnterHandler,
                      public engine::PointerExitHandler {
public:
    void OnPointerEnter(const PointerEventData& d) override { Record("Enter", d); }
    void OnPointerExit(const PointerEventData& d) override { Record("Exit", d); }
};

// A 1080 x 1920 overlay canvas (centre 540, 960):
//   Area   full screen, every handler (an input area behind everything)
//   Panel  400 x 400 at the centre, enter and exit only
//     Button 100 x 100 at the centre, click only
//       Label  a text over the button, no handlers
//   Front  100 x 100 at x 640..740 (a later sibling overlapping the panel's right edge), every
//          handler
class PointerInputTest : public testing::Test {
protected:
    void SetUp() override {
        Prepare(area.AddComponent<AllHandlers>(), area);
        Prepare(panel.AddComponent<EnterExitOnly>(), panel);
        Prepare(button.AddComponent<ClickOnly>(), button);
        // The text makes the label something the pointer can hit, though it has no handler. A
        // press at the centre therefore has to find its handlers further up, on the button and the
        // panel.
        label.AddComponent<engine::Text>().SetText("OK");
        Prepare(front.AddComponent<AllHandlers>(), front);
    }
    void Prepare(Recorder& recorder, SceneObject& object) {
        recorder.lines = &lines;
        // An object needs a graphic to be hit, but may have only one, so an Image is added only
        // where none exists.
        if (object.GetComponent<engine::Graphic>() == nullptr) object.AddComponent<Image>();
    }

    // Declaration order matters twice: each member uses those above it, and the objects become
    // siblings in the order they are made, which decides who is in front. Moving `front` above
    // `panel` would put it behind.
    testing_support::TestWorld t;
    engine::PointerInput& input = t.world.GetModule<engine::PointerInput>();
    SceneObject& canvas = ui_test::MakeCanvas(t.world);
    SceneObject& area = MakeStretched(t.world, "Area", canvas);
    SceneObject& panel = MakeBox(t.world, "Panel", canvas, {400, 400});
    SceneObject& button = MakeBox(t.world, "Button", panel, {100, 100});
    SceneObject& label = MakeBox(t.world, "Label", button, {100, 40});
    // Its centre is at 540 + 150 = 690, so it covers x 640 to 740 and ends exactly where the panel
    // ends (540 + 200).
    SceneObject& front = MakeBox(t.world, "Front", canvas, {100, 100}, {150, 0});
    Lines lines;
};

enum class Act { Press, Move, Release };
struct Step {
    Act act;
    Vector2 at;
};
struct RouteCase {
    const char* name;
    std::vector<Step> script;
    Lines expected;
};

// The fixture already derives from testing::Test, so the parameter comes in through the interface
// class; TestWithParam would bring in a second Test base.
class RouteTest : public PointerInputTest, public testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTest, DeliversTheCallsOfTheScript) {
    for (const Step& step : GetParam().script) {
        if (step.act == Act::Press) input.Press(0, step.at);
        if (step.act == Act::Move) input.Move(0, step.at);
        if (step.act == Act::Release) input.Release(0, step.at);
        // Input is only queued until a frame runs. One frame per step means each step is delivered
        // before the next is queued.
        t.Frames(1);
    }
    EXPECT_EQ(lines, GetParam().expected);
}

// Entering goes to the panel but not to the area behind it, which is a sibling and not an
// ancestor. At x = 740 both panel and front have ended, so the area is hit. A drag needs 10 units:
// 9 does nothing, 10 gives BeginDrag and the first Drag together. A release clicks only over the
// object that was pressed, so the drag that ends on the front box has Up and EndDrag but no Click.
// After a release the pointer also leaves what it was over.
INSTANTIATE_TEST_SUITE_P(
    Scripts, RouteTest,
    testing::Values(
        RouteCase{"TapOnTheArea",
                  {{Act::Press, {100, 100}}, {Act::Release, {100, 100}}},
                  {"Area:Enter", "Area:Down", "Area:Up", "Area:Click", "Area:Exit"}},
        // The label is hit; the handlers are found on its ancestors.
        RouteCase{"TapOnTheLabelClicksTheButton",
                  {{Act::Press, {540, 960}}, {Act::Release, {545, 965}}},
                  {"Panel:Enter", "Button:Click", "Panel:Exit"}},
        RouteCase{"ReleaseAwayFromTheButtonIsNoClick",
                  {{Act::Press, {540, 960}}, {Act::Move, {100, 100}}, {Act::Release, {100, 100}}},
                  {"Panel:Enter", "Panel:Exit", "Area:Enter", "Area:Exit"}},
        RouteCase{"BackOnTheButtonBeforeTheReleaseClicks",
                  {{Act::Press, {540, 960}},
                   {Act::Move, {100, 100}},
                   {Act::Move, {540, 960}},
                   {Act::Release, {540, 960}}},
                  {"Panel:Enter", "Panel:Exit", "Area:Enter", "Area:Exit", "Panel:Enter",
                   "Button:Click", "Panel:Exit"}},
        RouteCase{"LaterSiblingIsInFront",
                  {{Act::Press, {700, 960}}, {Act::Release, {700, 960}}},
                  {"Front:Enter", "Front:Down", "Front:Up", "Front:Click", "Front:Exit"}},
        RouteCase{"RightEdgeIsOutside",
                  {{Act::Press, {740, 960}}, {Act::Release, {740, 960}}},
                  {"Area:Enter", "Area:Down", "Area:Up", "Area:Click", "Area:Exit"}},
        RouteCase{"DragBeginsAtTheThreshold",
                  {{Act::Press, {100, 100}},
                   {Act::Move, {109, 100}},
                   {Act::Move, {110, 100}},
                   {Act::Move, {130, 100}},
                   {Act::Release, {130, 100}}},
                  {"Area:Enter", "Area:Down", "Area:BeginDrag", "Area:Drag", "Area:Drag", "Area:Up",
                   "Area:Click", "Area:EndDrag", "Area:Exit"}},
        RouteCase{"DragGoesToItsTargetWhereverThePointerIs",
                  {{Act::Press, {100, 100}}, {Act::Move, {700, 960}}, {Act::Release, {700, 960}}},
                  {"Area:Enter", "Area:Down", "Area:Exit", "Front:Enter", "Area:BeginDrag",
                   "Area:Drag", "Area:Up", "Area:EndDrag", "Front:Exit"}},
        RouteCase{"HoverWithoutAPress",
                  {{Act::Move, {100, 100}}, {Act::Move, {700, 960}}, {Act::Move, {-5, -5}}},
                  {"Area:Enter", "Area:Exit", "Front:Enter", "Front:Exit"}},
        RouteCase{"PressOffScreenHitsNothing",
                  {{Act::Press, {-5, 100}}, {Act::Move, {-50, 100}}, {Act::Release, {100, 100}}},
                  {}}),
    testing_support::CaseName{});

TEST_F(PointerInputTest, EventDataCarriesPositionDeltaAndPressPosition) {
    input.Press(0, {100, 100});
    // The first move is about 18 units from the press, past the drag threshold of 10, so it
    // already yields BeginDrag and Drag.
    input.Move(0, {115, 90});
    input.Move(0, {130, 95});
    t.Frames(1);

    const auto& data = area.GetComponent<AllHandlers>()->data;  // Enter, Down, BeginDrag, Drag x2
    ASSERT_EQ(data.size(), 5u);
    EXPECT_EQ(data[1].position, (Vector2{100, 100}));
    EXPECT_EQ(data[1].delta, (Vector2{0, 0}));
    EXPECT_EQ(data[4].position, (Vector2{130, 95}));
    // The delta is measured from the previous event and not from the press: (130, 95) - (115, 90)
    // = (15, 5).
    EXPECT_EQ(data[4].delta, (Vector2{15, 5}));
    EXPECT_EQ(data[4].pressPosition, (Vector2{100, 100}));
    EXPECT_EQ(data[4].pressEventCamera.Get(), nullptr);  // an overlay
}

// Records the frame phase in which it hears the press: before or after this frame's update.
class PressVersusUpdate : public Component, public engine::PointerDownHandler {
public:
    Lines* lines = nullptr;
    engine::PointerInput* input = nullptr;
    void OnPointerDown(const PointerEventData&) override {
        // Reads the position from the input module, not from the event, to show what the module
        // reports while a handler runs.
        lines->push_back("Down at " + std::to_string(input->Position().x));
    }

protected:
    void Update() override { lines->push_back("Update"); }
};

TEST_F(PointerInputTest, QueuedInputIsDeliveredAtTheStartOfTheNextFrame) {
    area.SetActive(false);
    SceneObject& pad = MakeStretched(t.world, "Pad", canvas);
    pad.AddComponent<Image>();
    auto& probe = pad.AddComponent<PressVersusUpdate>();
    probe.lines = &lines;
    probe.input = &input;
    // Runs a frame before the input is queued and then drops what it logged, so the list compared
    // below covers one frame only.
    t.Frames(1);
    lines.clear();

    input.Press(0, {12, 30});
    // Queued behind the press for the same frame. The handler must still see x = 12 and not 50, so
    // the position advances with each event as it is delivered; std::to_string writes six
    // decimals, hence "12.000000".
    input.Move(0, {50, 30});
    EXPECT_TRUE(lines.empty());  // only queued
    t.Frames(1);

    // The handler ran before the frame's updates and saw its own event's position.
    EXPECT_EQ(lines, (Lines{"Down at 12.000000", "Update"}));
    EXPECT_EQ(input.Position(), (Vector2{50, 30}));
}

TEST_F(PointerInputTest, WhatCannotBeHitLetsThePointerThrough) {
    // Each change in turn hides the front box, so the press reaches the panel behind it.
    auto& frontImage = *front.GetComponent<Image>();
    // Each function hides the front box when given true and undoes that when given false, so every
    // change is tested alone. The point (700, 960) lies in both the front box and the panel but
    // outside the button.
    const std::vector<std::function<void(bool)>> hides{
        [&](bool on) { frontImage.SetRaycastTarget(!on); },
        [&](bool on) { frontImage.SetEnabled(!on); },
        [&](bool on) { front.SetActive(!on); },
        [&](bool on) {
            // A scale of zero leaves the rectangle no width, while the object stays active and its
            // image enabled.
            ui_test::RectOf(front).SetLocalScale(on ? engine::Vector3{0, 1, 1}
                                                    : engine::Vector3::One());
        },
    };
    for (std::size_t i = 0; i < hides.size(); ++i) {
        hides[i](true);
        EXPECT_EQ(input.Raycast({700, 960}).Object(), &panel) << "change " << i;
        hides[i](false);
        EXPECT_EQ(input.Raycast({700, 960}).Object(), &front) << "change " << i;
    }
}

TEST_F(PointerInputTest, CanvasesAreTriedByModeThenSortingOrder) {
    SceneObject& over = ui_test::MakeCanvas(t.world, "Over");
    // The offset from the centre puts the box at (540 - 440, 960 - 860) = (100, 100), so it covers
    // 75 to 125 on both axes, over the area of the other canvas.
    SceneObject& overBox = MakeBox(t.world, "OverBox", over, {50, 50}, {-440, -860});
    overBox.AddComponent<Image>();
    EXPECT_EQ(input.Raycast({100, 100}).Object(), &overBox);  // enabled later, same order

    // With order 1 against 0 the first canvas now comes out in front, although it was enabled
    // earlier.
    canvas.GetComponent<engine::Canvas>()->SetSortingOrder(1);
    EXPECT_EQ(input.Raycast({100, 100}).Object(), &area);

    // A camera-mode canvas is behind every overlay, whatever its sorting order.
    SceneObject& cameraObject = t.world.CreateSceneObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& canvasComponent = *canvas.GetComponent<engine::Canvas>();
    canvasComponent.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvasComponent.SetWorldCamera(&camera);
    // The first canvas still has sorting order 1 here, yet it loses to the overlay with 0.
    const engine::PointerHit hit = input.Raycast({100, 100});
    EXPECT_EQ(hit.Object(), &overBox);
    EXPECT_EQ(hit.camera, nullptr);
    // The overlay canvas has nothing at this point, so the search goes on to the camera canvas,
    // and the hit names that canvas's camera.
    EXPECT_EQ(input.Raycast({700, 960}).Object(), &front);
    EXPECT_EQ(input.Raycast({700, 960}).camera, &camera);
}

TEST_F(PointerInputTest, PressOnACameraCanvasCarriesItsCamera) {
    SceneObject& cameraObject = t.world.CreateSceneObject("Camera");
    // The camera is turned so that the canvas has to be placed by the camera's view. The same
    // screen point must still hit the front box.
    cameraObject.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 20, 0));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& canvasComponent = *canvas.GetComponent<engine::Canvas>();
    canvasComponent.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvasComponent.SetWorldCamera(&camera);

    input.Press(0, {700, 960});
    t.Frames(1);

    const auto& data = front.GetComponent<AllHandlers>()->data;
    // Checked with ASSERT because the next line reads the second event, the Down.
    ASSERT_EQ(lines, (Lines{"Front:Enter", "Front:Down"}));
    EXPECT_EQ(data[1].pressEventCamera.Get(), &camera);
}

// Destroys its own object when pressed, or throws.
class Troublemaker : public Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler {
public:
    bool destroy = false;
    void OnPointerDown(const PointerEventData&) override {
        if (destroy) {
            // The object goes away while its own handler is running, so nothing of this component
            // may be used after this call.
            GetWorld().DestroyImmediate(GetSceneObject());
        } else {
            throw std::runtime_error("handler broke");
        }
    }
    void OnPointerUp(const PointerEventData&) override {}
};

// Front holds a recorder, the component that throws, and a second recorder, called in that order.
// The second Down in the list proves the exception stopped neither the remaining handlers nor the
// frame.
TEST_F(PointerInputTest, AThrowingHandlerIsReportedAndTheOthersStillRun) {
    front.AddComponent<Troublemaker>();  // after the recorder
    auto& second = front.AddComponent<AllHandlers>();
    // Set by hand because this recorder does not go through Prepare; its first call would
    // otherwise write through a null pointer.
    second.lines = &lines;

    input.Press(0, {700, 960});
    t.Frames(1);

    EXPECT_EQ(t.Errors(), Lines{"Exception in OnPointerDown of 'Front': handler broke"});
    EXPECT_EQ(lines, (Lines{"Front:Enter", "Front:Enter", "Front:Down", "Front:Down"}));
}

// The recorder was added first, so it logs the Down before the object is destroyed. The release
// queued for the same frame then finds no target: no Up, Click or Exit, and no error. `front` must
// not be used after the frame, as its object is gone.
TEST_F(PointerInputTest, ATargetDestroyedByItsHandlerIsSkippedLater) {
    front.AddComponent<Troublemaker>().destroy = true;

    input.Press(0, {700, 960});
    input.Release(0, {700, 960});
    t.Frames(1);

    EXPECT_EQ(lines, (Lines{"Front:Enter", "Front:Down"}));
    EXPECT_TRUE(t.Errors().empty());
}

// Both pointers are down at once, and the events arrive in the order they were queued. Each
// release must go to the target of its own pointer: one shared target would send both to the front
// box.
TEST_F(PointerInputTest, PointersAreRoutedApart) {
    input.Press(1, {100, 100});
    input.Press(2, {700, 960});
    input.Release(1, {100, 100});
    input.Release(2, {700, 960});
    t.Frames(1);

    EXPECT_EQ(lines, (Lines{"Area:Enter", "Area:Down", "Front:Enter", "Front:Down", "Area:Up",
                            "Area:Click", "Area:Exit", "Front:Up", "Front:Click", "Front:Exit"}));
}

TEST_F(PointerInputTest, ButtonClicksWhileInteractable) {
    panel.SetActive(false);
    SceneObject& real = MakeBox(t.world, "Real", canvas, {100, 100});
    // This local hides the fixture's member of the same name; the object tested here is `real`.
    auto& button = real.AddComponent<engine::Button>();  // adds its image
    int clicks = 0;
    button.onClick.Subscribe(engine::Delegate<>::Bind(&real, [&clicks] { ++clicks; }));
    // Press and release are queued together, so a whole tap fits in a single frame.
    auto tap = [&] {
        input.Press(0, {540, 960});
        input.Release(0, {540, 960});
        t.Frames(1);
    };

    tap();
    button.SetInteractable(false);
    tap();
    button.SetInteractable(true);
    // Raises the click directly, with no pointer involved. With the first tap that makes 2, since
    // the tap on the disabled button counts for nothing.
    button.Click();

    EXPECT_NE(real.GetComponent<Image>(), nullptr);
    EXPECT_EQ(clicks, 2);
}

// Removes itself from the button's list while the click is raised.
class OneShotListener : public Component {
public:
    engine::Button* button = nullptr;
    int heard = 0;
    void Hear() {
        ++heard;
        // The subscription is found by equality: a new delegate bound to the same method and
        // object matches the one subscribed, so no handle has to be kept.
        button->onClick.Unsubscribe(engine::Delegate<>::Bind<&OneShotListener::Hear>(this));
    }
};

// The list of listeners changes while it is being called. The button is on no canvas, so Click is
// called directly. Over two clicks each listener must hear exactly one, and the list must end up
// empty.
TEST_F(PointerInputTest, AButtonListenerMayRemoveItselfDuringTheClick) {
    auto& button =
        t.world.CreateSceneObject<engine::RectTransform>("B").AddComponent<engine::Button>();
    auto& first = button.GetSceneObject().AddComponent<OneShotListener>();
    auto& second = button.GetSceneObject().AddComponent<OneShotListener>();
    for (OneShotListener* l : {&first, &second}) {
        l->button = &button;
        button.onClick.Subscribe(engine::Delegate<>::Bind<&OneShotListener::Hear>(l));
    }

    button.Click();
    button.Click();

    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(second.heard, 1);
    EXPECT_TRUE(button.onClick.Empty());
}

}  // namespace
