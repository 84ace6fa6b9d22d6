/*
 * Drives joysticks with pointer presses, drags and releases, one frame at a time, and checks the
 * input they read, where the knob sits and how often they raise onMove. JoystickScene builds the
 * objects, wires the joystick to them and queues the pointer events, while its MoveListener keeps
 * one reading per raise. The fixtures run a frame before the test body, so Start is already done
 * there. Tests that must change the set-up before Start use plain TEST and run that first frame
 * themselves. Offsets are mostly given in pixels from the background's centre, where 100 pixels is
 * full input at canvas scale 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/AssetMenu.h"
#include "engine/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "game/AssetMenuEntries.h"
#include "game/Joystick/FloatingJoystick.h"
#include "game/Joystick/Joystick.h"
#include "game/Joystick/Joystick_Event.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

// Counts onMove raises and keeps what a polling listener reads at each. It leaves the joystick
// when it goes, since a pressed joystick raises once more when the World ends the scene.
struct MoveListener {
    // Looked up again at each raise and in the destructor, because one of the loss cases destroys
    // the joystick while this listener is still alive.
    engine::Ref<Joystick> joystick;
    // One entry per raise, so the size is the number of raises and back() is what the latest one
    // read.
    std::vector<float> horizontals;

    // Has to be spelled out, since declaring the copy constructor takes away the implicit default
    // one.
    MoveListener() = default;
    // The subscribed delegate holds this object's address, so a copy would not be subscribed
    // itself. Deleting the copy also rules out a move.
    MoveListener(const MoveListener&) = delete;
    MoveListener& operator=(const MoveListener&) = delete;
    ~MoveListener() {
        // Unsubscribes with a newly built delegate that has the same object and function as the
        // one Listen subscribed.
        if (Joystick* j = joystick.Get()) j->onMove.Unsubscribe(Subscriber());
    }
    int Count() const { return static_cast<int>(horizontals.size()); }
    // The reference is set before subscribing because the callback reads the axis through it.
    void Listen(Joystick& j) {
        joystick = &j;
        j.onMove.Subscribe(Subscriber());
    }
    // Shared by Listen and the destructor so that both name the same target and function. It reads
    // Horizontal() during the raise itself, which shows whether the input was already up to date
    // at that moment.
    engine::Delegate<> Subscriber() {
        return engine::Delegate<>::Bind(
            this, [](MoveListener* l) { l->horizontals.push_back(l->joystick->Horizontal()); });
    }
};

// A joystick on an overlay canvas of the default 1080 x 1920 screen: its 400 x 400 area is
// centred on the screen, the 200 x 200 background is centred in it (screen centre (540, 960))
// and the knob sits in the background. Start runs in the first frame.
template <class J>
class JoystickScene {
public:
    // The initialisers run in the order the members are declared, so each parent exists before its
    // child is created. With inCanvas false the canvas object is still made, but the area becomes
    // a root object with no canvas above it.
    explicit JoystickScene(testing_support::TestWorld& t, bool inCanvas = true)
        : t_(t),
          canvasObject(t.world.CreateSceneObject<RectTransform>("Canvas")),
          area(t.world.CreateSceneObject<RectTransform>(
              "Joystick", inCanvas ? &canvasObject.GetTransform() : nullptr)),
          background(t.world.CreateSceneObject<RectTransform>("Background", &area.GetTransform())),
          knob(t.world.CreateSceneObject<RectTransform>("Handle", &background.GetTransform())),
          input(t.world.GetModule<engine::PointerInput>()) {
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        Rect(area).SetSizeDelta({400, 400});
        // Half of this size is the distance to the rim: an offset of 100 pixels at scale 1 is an
        // input of 1, and 50 pixels is 0.5.
        Rect(background).SetSizeDelta({200, 200});
        Rect(knob).SetSizeDelta({40, 40});
        area.AddComponent<engine::Image>();
        background.AddComponent<engine::Image>();
        knob.AddComponent<engine::Image>();
        joystick = &area.AddComponent<J>();
        // Both parts are set before any frame has run, so Start finds them.
        joystick->SetBackground(&Rect(background));
        joystick->SetHandle(&Rect(knob));
        listener.Listen(*joystick);
        // Without a threshold, even the 10-pixel moves of these tests reach the joystick as drags.
        input.SetDragThreshold(0);
    }

    // Dereferences the result of Of, so it is meant for objects created with a RectTransform, as
    // the four of this scene are.
    static RectTransform& Rect(SceneObject& o) { return *RectTransform::Of(&o.GetTransform()); }
    // The background's centre on the screen, as a camera-less canvas shows it.
    Vector2 BackgroundCentre(const engine::Camera* camera = nullptr) {
        return RectTransform::WorldToScreenPoint(camera, Rect(background).Position());
    }
    // In canvas units from the knob's anchor, which is the background's centre once Start has
    // centred the anchors. At canvas scale 2 a knob 100 pixels out reads 50 here.
    Vector2 Knob() { return Rect(knob).AnchoredPosition(); }
    // Queues the event and runs the frame that delivers it, so on return the joystick has its new
    // input and has made that frame's raise.
    void Press(Vector2 at, int pointer = 0) {
        input.Press(pointer, at);
        t_.Frames(1);
    }
    void Drag(Vector2 to, int pointer = 0) {
        input.Move(pointer, to);
        t_.Frames(1);
    }
    // The release point is far outside the joystick on purpose of no test: the release still
    // reaches the joystick that took the press.
    void Release(int pointer = 0) {
        input.Release(pointer, {0, 0});
        t_.Frames(1);
    }

    testing_support::TestWorld& t_;
    SceneObject& canvasObject;
    SceneObject& area;
    SceneObject& background;
    SceneObject& knob;
    engine::PointerInput& input;
    engine::Canvas* canvas = nullptr;
    J* joystick = nullptr;
    // Declared last, so it is destroyed first, while the references above it are still there.
    MoveListener listener;
};

constexpr Vector2 kCentre{540, 960};

class JoystickTest : public ::testing::Test {
protected:
    // Runs Start before the test body. The members are complete by the time this body runs, so the
    // joystick already has its background and handle.
    JoystickTest() { t.Frames(1); }

    // Must stay ahead of the scene, which creates its objects in this world and unsubscribes from
    // its joystick before the world goes.
    testing_support::TestWorld t;
    JoystickScene<Joystick> s{t};
    Joystick& joystick = *s.joystick;
};

// 50 pixels over a half width of 100 gives 0.5. The press alone sets the input, with no drag
// needed, and the knob moves by 0.5 x 100 = 50.
TEST_F(JoystickTest, PressHalfwayRightGivesHalfInputAndMovesTheKnob) {
    s.Press(kCentre + Vector2{50, 0});
    EXPECT_EQ(joystick.Horizontal(), 0.5f);
    EXPECT_EQ(joystick.Vertical(), 0.0f);
    EXPECT_EQ(joystick.Direction(), (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(s.Knob(), (Vector2{50, 0}));
    EXPECT_FLOAT_EQ(joystick.JoystickPos(), 90.0f);
    EXPECT_TRUE(t.Lines().empty());
}

// Right reads 90 and left reads -90, so the angle grows clockwise from up.
TEST_F(JoystickTest, JoystickPosReadsTheDirectionInDegreesFromUp) {
    EXPECT_EQ(joystick.JoystickPos(), 0.0f);  // at rest
    s.Press(kCentre + Vector2{0, 50});
    EXPECT_FLOAT_EQ(joystick.JoystickPos(), 0.0f);
    s.Drag(kCentre + Vector2{-50, 0});
    EXPECT_FLOAT_EQ(joystick.JoystickPos(), -90.0f);
    s.Drag(kCentre + Vector2{0, -50});
    // Straight down may come out as 180 or -180 depending on the sign of a zero x, so only the
    // size is compared.
    EXPECT_FLOAT_EQ(std::abs(joystick.JoystickPos()), 180.0f);
}

// One drag from a press at the centre, with the joystick's settings; what it reads after.
struct DragCase {
    const char* name;
    // In input units, not pixels: 0.2 covers the first 20 pixels from the centre.
    float deadZone;
    // The knob's travel as a multiple of the background's half size. It scales the knob only and
    // leaves the input as it is.
    float handleRange;
    AxisOptions axes;
    Vector2 offset;  // from the background's centre, in pixels
    Vector2 input;
    Vector2 knob;
};

class JoystickDragTest : public JoystickTest, public ::testing::WithParamInterface<DragCase> {};

// The press at the centre gives zero input, so the result comes from the drag alone. For the
// offset (300, 400), the raw input (3, 4) has length 5 and is cut to (0.6, 0.8), which puts the
// knob at (60, 80).
TEST_P(JoystickDragTest, DragShapesTheInputAndPlacesTheKnob) {
    const DragCase& c = GetParam();
    joystick.SetDeadZone(c.deadZone);
    joystick.SetHandleRange(c.handleRange);
    joystick.SetAxisOptions(c.axes);
    s.Press(kCentre);
    s.Drag(kCentre + c.offset);
    EXPECT_FLOAT_EQ(joystick.Horizontal(), c.input.x);
    EXPECT_FLOAT_EQ(joystick.Vertical(), c.input.y);
    EXPECT_FLOAT_EQ(s.Knob().x, c.knob.x);
    EXPECT_FLOAT_EQ(s.Knob().y, c.knob.y);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, JoystickDragTest,
    ::testing::Values(
        DragCase{"HalfRight", 0, 1, AxisOptions::Both, {50, 0}, {0.5f, 0}, {50, 0}},
        DragCase{"PastTheRimStopsAtTheRim", 0, 1, AxisOptions::Both, {300, 0}, {1, 0}, {100, 0}},
        DragCase{"DiagonalPastTheRimKeepsItsDirection",
                 0,
                 1,
                 AxisOptions::Both,
                 {300, 400},
                 {0.6f, 0.8f},
                 {60, 80}},
        DragCase{"AtTheDeadZoneIsNoInput", 0.2f, 1, AxisOptions::Both, {20, 0}, {0, 0}, {0, 0}},
        DragCase{"JustPastTheDeadZoneIsTheRawOffset",
                 0.2f,
                 1,
                 AxisOptions::Both,
                 {21, 0},
                 {0.21f, 0},
                 {21, 0}},
        DragCase{"HorizontalLockDropsTheVertical",
                 0,
                 1,
                 AxisOptions::Horizontal,
                 {40, 30},
                 {0.4f, 0},
                 {40, 0}},
        DragCase{"VerticalLockDropsTheHorizontal",
                 0,
                 1,
                 AxisOptions::Vertical,
                 {40, 30},
                 {0, 0.3f},
                 {0, 30}},
        DragCase{"LockedAxisMeasuredAloneAgainstTheDeadZone",
                 0.35f,
                 1,
                 AxisOptions::Horizontal,
                 {30, 90},
                 {0, 0},
                 {0, 0}},
        DragCase{"HalfRangeKnobTravelsHalfAsFar",
                 0,
                 0.5f,
                 AxisOptions::Both,
                 {300, 0},
                 {1, 0},
                 {50, 0}}),
    testing_support::CaseName{});

// The input reached by a press at an offset from the centre, and what the snapped axes read.
struct SnapCase {
    const char* name;
    bool snapX;
    bool snapY;
    AxisOptions axes;
    Vector2 offset;
    float horizontal;
    float vertical;
};

class JoystickSnapTest : public JoystickTest, public ::testing::WithParamInterface<SnapCase> {};

// The offsets are shorter than 100 pixels, the longest being (30, 95) at about 99.6, so the rim
// does not change them. An axis that is not snapped must keep its raw value.
TEST_P(JoystickSnapTest, SnappedAxesFollowTheDirectionOfTheWholeInput) {
    const SnapCase& c = GetParam();
    joystick.SetSnapX(c.snapX);
    joystick.SetSnapY(c.snapY);
    joystick.SetAxisOptions(c.axes);
    s.Press(kCentre + c.offset);
    EXPECT_FLOAT_EQ(joystick.Horizontal(), c.horizontal);
    EXPECT_FLOAT_EQ(joystick.Vertical(), c.vertical);
}

// With both axes free, the angle of the whole input decides whether an axis snaps to 0 or to its
// sign, and a 45-degree diagonal snaps both to full. With the vertical lock only the sign of y
// counts: (80, 5) reads 1 although y is just 0.05.
INSTANTIATE_TEST_SUITE_P(
    Snaps, JoystickSnapTest,
    ::testing::Values(
        // About 17.5 degrees from up: the horizontal snaps to 0 although x is 0.3.
        SnapCase{"MostlyUpSnapsXToZero", true, false, AxisOptions::Both, {30, 95}, 0, 0.95f},
        SnapCase{"MostlyRightSnapsXToOne", true, false, AxisOptions::Both, {90, 30}, 1, 0.3f},
        SnapCase{"MostlyLeftSnapsXToMinusOne", true, false, AxisOptions::Both, {-90, 30}, -1, 0.3f},
        SnapCase{"MostlyDownSnapsXToZero", true, false, AxisOptions::Both, {30, -95}, 0, -0.95f},
        // About 72.5 degrees from up: the vertical snaps to 0.
        SnapCase{"MostlySidewaysSnapsYToZero", false, true, AxisOptions::Both, {95, 30}, 0.95f, 0},
        SnapCase{"DiagonalSnapsYToOne", false, true, AxisOptions::Both, {60, 60}, 0.6f, 1},
        SnapCase{"BothSnappedOnADiagonal", true, true, AxisOptions::Both, {-60, -60}, -1, -1},
        SnapCase{
            "VerticalLockSnapsAnyYToItsSign", false, true, AxisOptions::Vertical, {80, 5}, 0, 1},
        SnapCase{
            "VerticalLockSnapsDownToMinusOne", false, true, AxisOptions::Vertical, {80, -5}, 0, -1},
        SnapCase{"ZeroStaysZero", true, true, AxisOptions::Both, {0, 0}, 0, 0}),
    testing_support::CaseName{});

// The press frame raises once and frames 2 to 10 bring the count to 10. The release adds the
// eleventh, after which the count must stand still.
TEST_F(JoystickTest, OnMoveOncePerFramePressedThenOnceOnRelease) {
    s.Press(kCentre + Vector2{50, 0});
    EXPECT_EQ(s.listener.Count(), 1);
    for (int frame = 2; frame <= 10; ++frame) {
        t.Frames(1);
        EXPECT_EQ(s.listener.Count(), frame);
    }
    // The raises come from a single scheduled routine that lives as long as the press.
    EXPECT_EQ(t.world.GetScheduler().ActiveCount(), 1u);

    s.Release();
    EXPECT_EQ(s.listener.Count(), 11);
    EXPECT_EQ(s.listener.horizontals.back(), 0.0f);  // the last raise reads zero input
    EXPECT_EQ(joystick.Horizontal(), 0.0f);
    EXPECT_EQ(s.Knob(), (Vector2{0, 0}));
    EXPECT_EQ(t.world.GetScheduler().ActiveCount(), 0u);
    t.Frames(5);
    EXPECT_EQ(s.listener.Count(), 11);
}

// Guards the order within a frame: the drag is applied before the raise. Raising first would make
// a polling listener read the offset of the frame before.
TEST_F(JoystickTest, EachFramesRaiseReadsThatFramesDrag) {
    s.Press(kCentre + Vector2{10, 0});
    s.Drag(kCentre + Vector2{20, 0});
    s.Drag(kCentre + Vector2{30, 0});
    EXPECT_EQ(s.listener.horizontals, (std::vector<float>{0.1f, 0.2f, 0.3f}));
}

// The latest press sets the input. The two presses make two raises and the three frames three
// more, five in all; a first routine left running beside the second would bring the count to 9.
TEST_F(JoystickTest, ASecondFingerRestartsTheOneRoutine) {
    s.Press(kCentre + Vector2{50, 0}, 0);
    s.Press(kCentre + Vector2{-50, 0}, 1);
    EXPECT_EQ(t.world.GetScheduler().ActiveCount(), 1u);
    EXPECT_EQ(joystick.Horizontal(), -0.5f);
    t.Frames(3);
    EXPECT_EQ(s.listener.Count(), 5);
}

// A range of 2 also shows that the setter does not cap the value at 1.
TEST_F(JoystickTest, RangeAndDeadZoneStoreTheirAbsoluteValues) {
    joystick.SetHandleRange(-2.0f);
    joystick.SetDeadZone(-0.1f);
    EXPECT_EQ(joystick.HandleRange(), 2.0f);
    EXPECT_EQ(joystick.DeadZone(), 0.1f);
}

// Everything is changed before the first frame, since Start runs there and has to undo it.
TEST(JoystickStartUp, StartMakesRangeAndDeadZonePositiveAndCentresTheKnob) {
    testing_support::TestWorld t;
    JoystickScene<Joystick> s(t);
    auto& knob = s.Rect(s.knob);
    knob.SetAnchorMin({0, 0});
    knob.SetAnchorMax({1, 0});
    knob.SetPivot({0, 1});
    knob.SetAnchoredPosition({7, 7});
    s.Rect(s.background).SetPivot({0, 0});
    // Negative numbers as a template could carry them, through the serialized fields.
    struct Negate final : engine::FieldVisitor {
        // The visitor must override each overload to be a concrete type. The empty bodies leave
        // those fields untouched, so only floats change.
        void Field(std::string_view, bool&) override {}
        void Field(std::string_view, int32_t&) override {}
        // Writes straight into the field, past the setters that would have taken the absolute
        // value.
        void Field(std::string_view, float& v) override { v = -0.5f; }
        void Field(std::string_view, std::string&) override {}
        void Field(std::string_view, Vector2&) override {}
        void Field(std::string_view, engine::Vector3&) override {}
        void Field(std::string_view, const engine::FloatGroup&) override {}
        void Field(std::string_view, engine::RefBase&) override {}
        void Field(std::string_view, engine::RefSequence&) override {}
        void Field(std::string_view, engine::RecordSequence&) override {}
    } negate;
    s.joystick->VisitFields(negate);
    t.Frames(1);

    EXPECT_EQ(s.joystick->HandleRange(), 0.5f);
    EXPECT_EQ(s.joystick->DeadZone(), 0.5f);
    EXPECT_EQ(knob.AnchorMin(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(knob.AnchorMax(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(knob.Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(knob.AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(s.Rect(s.background).Pivot(), (Vector2{0.5f, 0.5f}));
}

// 100 pixels divided by the scale of 2 is 50 units, and over the half size of 100 that is 0.5. The
// knob is placed in canvas units, so it reads 50, not 100.
TEST(JoystickScale, CanvasScaleDividesThePixelOffset) {
    testing_support::TestWorld t;
    JoystickScene<Joystick> s(t);
    s.canvas->SetScaleFactor(2.0f);
    t.Frames(1);
    // Shown twice as large: the 200-unit background spans 400 pixels.
    s.Press(s.BackgroundCentre() + Vector2{100, 0});
    EXPECT_FLOAT_EQ(s.joystick->Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(s.Knob().x, 50.0f);
}

// Each axis is measured by itself: the zero width gives 0 for x, while y still reads 50 / 100 =
// 0.5. Dividing by the zero width would put infinity or NaN into the input and the knob.
TEST(JoystickScale, ZeroSizeAxisReadsZeroAndAZeroScaleCountsAsTheCanvasShowsIt) {
    testing_support::TestWorld t;
    JoystickScene<Joystick> s(t);
    s.Rect(s.background).SetSizeDelta({0, 200});
    s.canvas->SetScaleFactor(0.0f);  // the canvas draws at 1
    t.Frames(1);
    s.Press(kCentre + Vector2{50, 50});
    EXPECT_EQ(s.joystick->Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(s.joystick->Vertical(), 0.5f);
    EXPECT_FALSE(std::isnan(s.Knob().x));
    EXPECT_FLOAT_EQ(s.Knob().y, 50.0f);
    // Shrunk to nothing while the finger is down, so the next drag has to bring the 0.5 back to
    // zero and not keep it.
    s.Rect(s.background).SetSizeDelta({0, 0});
    s.Drag(kCentre + Vector2{60, 70});
    EXPECT_EQ(s.joystick->Direction(), (Vector2{0, 0}));
    EXPECT_EQ(s.joystick->JoystickPos(), 0.0f);
    EXPECT_EQ(s.Knob(), (Vector2{0, 0}));
}

TEST(JoystickSetUp, NoCanvasLogsTheErrorLineAndPointerEventsMoveNothing) {
    testing_support::TestWorld t;
    // The canvas object exists but is not a parent of the joystick, which is what Start looks for.
    JoystickScene<Joystick> s(t, /*inCanvas=*/false);
    t.Frames(1);
    EXPECT_EQ(t.log.Lines(),
              (std::vector<engine::LogLine>{
                  {engine::LogSeverity::Error, "The Joystick is not placed inside a canvas"}}));

    // No canvas, so no pointer reaches it through routing; the handlers are called as the
    // engine would.
    engine::PointerEventData data;
    // 60 pixels right of the centre, which would read 0.6 if it were measured.
    data.position = {600, 960};
    s.joystick->OnPointerDown(data);
    s.joystick->OnDrag(data);
    EXPECT_EQ(s.joystick->Direction(), (Vector2{0, 0}));
    EXPECT_EQ(s.Knob(), (Vector2{0, 0}));
    s.joystick->OnPointerUp(data);
    // Still just the line from the first frame: the three handler calls log nothing more.
    EXPECT_EQ(t.log.Lines().size(), 1u);
}

TEST(JoystickSetUp, MissingBackgroundOrHandleIsLoggedAndSkipped) {
    testing_support::TestWorld t;
    JoystickScene<Joystick> s(t);
    // Cleared before the first frame, so Start is the one to meet the missing handle.
    s.joystick->SetHandle(nullptr);
    t.Frames(1);
    s.Press(kCentre + Vector2{50, 0});
    EXPECT_EQ(s.joystick->Horizontal(), 0.5f);
    // Taken away in mid-press, after Start, so the drag finds no background.
    s.joystick->SetBackground(nullptr);
    s.Drag(kCentre + Vector2{80, 0});
    EXPECT_EQ(s.joystick->Horizontal(), 0.5f);  // nothing to measure against: unchanged
    s.Release();
    // The one line is about the handle. Removing the background later adds none, and neither does
    // the drag or the release.
    EXPECT_EQ(t.Errors(), (std::vector<std::string>{": Joystick on Joystick has no handle set"}));
}

// Ways to lose a pressed joystick without a release.
struct LossCase {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    void (*lose)(testing_support::TestWorld& t, JoystickScene<Joystick>& s);
};

class JoystickLossTest : public ::testing::TestWithParam<LossCase> {};

// The press and one more frame make two raises. Losing the press must make the third at once, as
// no frame runs before the checks, with the input already back at zero.
TEST_P(JoystickLossTest, LosingThePressRunsTheReleaseSteps) {
    testing_support::TestWorld t;
    JoystickScene<Joystick> s(t);
    t.Frames(1);
    s.Press(kCentre + Vector2{50, 0});
    t.Frames(1);
    ASSERT_EQ(s.listener.Count(), 2);

    GetParam().lose(t, s);
    EXPECT_EQ(s.listener.Count(), 3);
    EXPECT_EQ(s.listener.horizontals.back(), 0.0f);
    EXPECT_EQ(s.Knob(), (Vector2{0, 0}));
    EXPECT_EQ(t.world.GetScheduler().ActiveCount(), 0u);
    // Further frames show that the routine has really ended and that the release steps do not run
    // twice.
    t.Frames(3);
    EXPECT_EQ(s.listener.Count(), 3);
    EXPECT_TRUE(t.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Losses, JoystickLossTest,
    ::testing::Values(
        LossCase{"Disabled", [](testing_support::TestWorld&,
                                JoystickScene<Joystick>& s) { s.joystick->SetEnabled(false); }},
        LossCase{"ObjectDeactivated", [](testing_support::TestWorld&,
                                         JoystickScene<Joystick>& s) { s.area.SetActive(false); }},
        LossCase{"CanvasDeactivated",
                 [](testing_support::TestWorld&, JoystickScene<Joystick>& s) {
                     // The joystick's own object stays switched on here; it goes inactive only
                     // through its parent.
                     s.canvasObject.SetActive(false);
                 }},
        LossCase{"ComponentDestroyed",
                 [](testing_support::TestWorld& t, JoystickScene<Joystick>& s) {
                     // The listener reads the joystick during the last raise, so that raise has to
                     // come while the reference still resolves. The knob is a separate object and
                     // outlives the component.
                     t.world.DestroyImmediate(*s.joystick);
                 }}),
    testing_support::CaseName{});

// Disabling has already run the release steps, so neither the real release nor the next press may
// leave a second routine behind.
TEST(JoystickLoss, PressAgainAfterADisableStartsAfresh) {
    testing_support::TestWorld t;
    JoystickScene<Joystick> s(t);
    t.Frames(1);
    s.Press(kCentre + Vector2{50, 0});
    s.joystick->SetEnabled(false);
    s.joystick->SetEnabled(true);
    // The finger is still down as far as the pointer input goes; lifting it lets the following
    // press count as a new one.
    s.Release();
    s.Press(kCentre + Vector2{-50, 0});
    t.Frames(2);
    EXPECT_EQ(s.joystick->Horizontal(), -0.5f);
    EXPECT_EQ(t.world.GetScheduler().ActiveCount(), 1u);
}

class FloatingJoystickTest : public ::testing::Test {
protected:
    // The background is hidden in this first frame, so the tests start from the hidden state.
    FloatingJoystickTest() { t.Frames(1); }

    testing_support::TestWorld t;
    JoystickScene<FloatingJoystick> s{t};
};

TEST_F(FloatingJoystickTest, HiddenUntilPressedThenCentredUnderThePressAndHiddenOnRelease) {
    EXPECT_FALSE(s.background.ActiveSelf());

    // Lands at (420, 1110), inside the 400 x 400 area but outside the resting background, so the
    // background has to move to it.
    const Vector2 press = kCentre + Vector2{-120, 150};
    s.Press(press);
    EXPECT_TRUE(s.background.ActiveSelf());
    EXPECT_EQ(s.BackgroundCentre(), press);
    // The background is moved before the offset is measured, so the press itself reads zero.
    EXPECT_EQ(s.joystick->Direction(), (Vector2{0, 0}));

    s.Drag(press + Vector2{0, 50});
    EXPECT_FLOAT_EQ(s.joystick->Vertical(), 0.5f);
    EXPECT_EQ(s.BackgroundCentre(), press);  // the background stays where the press began

    s.Release();
    EXPECT_FALSE(s.background.ActiveSelf());
    EXPECT_EQ(s.joystick->Direction(), (Vector2{0, 0}));
    // One raise each for the press frame, the drag frame and the release.
    EXPECT_EQ(s.listener.Count(), 3);
}

// An anchored position counts from the anchor, so the same point needs other numbers here. The
// press at (640, 860) is (100, -100) from the area's centre but (300, 100) from its corner at
// (340, 760).
TEST_F(FloatingJoystickTest, BackgroundAnchoredInACornerStillLandsUnderThePress) {
    auto& base = s.Rect(s.background);
    base.SetAnchorMin({0, 0});
    base.SetAnchorMax({0, 0});
    const Vector2 press = kCentre + Vector2{100, -100};
    s.Press(press);
    EXPECT_EQ(s.BackgroundCentre(), press);
}

// The second raise comes from the disable itself, as no frame runs after the press.
TEST_F(FloatingJoystickTest, DisabledWhilePressedHidesTheBackground) {
    s.Press(kCentre);
    s.joystick->SetEnabled(false);
    EXPECT_FALSE(s.background.ActiveSelf());
    EXPECT_EQ(s.listener.Count(), 2);
}

// The press point has to go through the camera to be placed on the canvas, and the offset of the
// drag has to be measured through the same camera.
TEST(FloatingJoystickCamera, FirstPressOnACameraCanvasConvertsThroughItsCamera) {
    testing_support::TestWorld t;
    SceneObject& cameraObject = t.world.CreateSceneObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    JoystickScene<FloatingJoystick> s(t);
    s.canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    s.canvas->SetWorldCamera(&camera);
    s.canvas->SetScaleFactor(2.0f);
    t.Frames(1);

    // At scale 2 the area spans 800 pixels, from x = 140 to 940, so this press hits it; at scale 1
    // it would begin at 340 and be missed.
    const Vector2 press{300, 700};
    s.Press(press);
    const Vector2 centre = s.BackgroundCentre(&camera);
    // Compared with a tolerance, because the point has been converted to the canvas and back
    // through the camera in floats.
    EXPECT_NEAR(centre.x, press.x, 0.01f);
    EXPECT_NEAR(centre.y, press.y, 0.01f);
    EXPECT_NEAR(s.joystick->Horizontal(), 0.0f, 1e-4f);

    // 200 units at scale 2 span 400 pixels: 100 pixels is half the way to the rim.
    s.Drag(press + Vector2{100, 0});
    EXPECT_NEAR(s.joystick->Horizontal(), 0.5f, 1e-4f);
}

TEST(JoystickEvent, CarriesTheJoystickAndIsOnTheAssetMenu) {
    testing_support::TestWorld t;
    JoystickScene<Joystick> s(t);
    auto& menu = t.world.GetModule<engine::AssetMenu>();
    // Must come before Create, which looks the type up by its menu path.
    RegisterGameAssetTypes(menu);
    auto* event =
        dynamic_cast<Scripts::Player::Joystick_Event*>(menu.Create("Trelk/Events/Joystick_Event"));
    // Create's result may be null or another type, which the cast turns into null; the assert
    // stops the test before it is used.
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Name(), "Joystick_Event");

    struct Seen {
        Joystick* joystick = nullptr;
    } seen;
    // The delegate points at a local, which is enough because Invoke calls the listener before it
    // returns.
    event->AddListener(
        engine::Delegate<Joystick*>::Bind(&seen, [](Seen* x, Joystick* j) { x->joystick = j; }));
    event->Invoke(s.joystick);
    EXPECT_EQ(seen.joystick, s.joystick);
}

}  // namespace
