// Rectangle layout: anchors, pivot, size and anchored position; canvases that drive their
// rectangle from the screen or a camera; screen points to local points.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Canvas;
using engine::Quaternion;
using engine::Rect;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using ui_test::RectOf;

// Compares the four fields one by one within a tolerance, so a failure names the field that is
// off. The camera test needs this because its rectangles pass through a rotated view and a
// projection, where rounding rules out an exact match.
void ExpectNear(Rect actual, Rect expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// A 400 x 200 panel centred on its own origin, and one child laid out in it.
class PanelTest : public testing::Test {
protected:
    // The child hangs from the panel's upper-right corner. The panel spans -200 to 200 by -100 to
    // 100, so the anchor point is (200, 100) and the inset of 10 puts the child's pivot at local
    // (190, 90). The tests that don't lay the child out again start from these numbers.
    void SetUp() override {
        panel.SetSizeDelta({400, 200});
        child.SetAnchorMin({1, 1});
        child.SetAnchorMax({1, 1});
        child.SetPivot({1, 1});
        child.SetSizeDelta({100, 50});
        child.SetAnchoredPosition({-10, -10});
    }
    // Members are initialised in declaration order, so the world has to come first, then the
    // panel, then the child that takes the panel as its parent. The fixture holds only references
    // to the two objects.
    testing_support::TestWorld t;
    RectTransform& panel = RectOf(t.world.CreateSceneObject<RectTransform>("Panel"));
    RectTransform& child = RectOf(t.world.CreateSceneObject<RectTransform>("Child", &panel));
};

// The first five vectors are what a case writes to the child, in the 400 x 200 panel. The last two
// fields are what it must read back: the pivot's position relative to the parent, and the
// rectangle relative to that pivot.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector3 localPosition;
    Rect rect;
};

// PanelTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class LayoutTest : public PanelTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesTheRectangleInItsParent) {
    const LayoutCase& c = GetParam();
    // All five layout values are written, so nothing that SetUp gave the child leaks into a case.
    child.SetAnchorMin(c.anchorMin);
    child.SetAnchorMax(c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);

    // The position is the point that the pivot picks between the two anchors, plus the anchored
    // position. For BottomBar the anchors span x -200 to 200 at y -100, the pivot (0.5, 0) picks
    // (0, -100), and adding (0, 5) gives (0, -95).
    EXPECT_EQ(child.LocalPosition(), c.localPosition);
    // The size is the distance between the anchors plus the size delta, and the origin is minus
    // pivot times size. StretchedWithInset gets 400 - 20 = 380 by 200 - 40 = 160, which starts at
    // (-190, -80) for a centred pivot.
    EXPECT_EQ(child.GetRect(), c.rect);
}

// With equal anchors the size delta is the whole size; with anchors apart it is added to the
// stretched extent, so a negative value insets the rectangle. googletest needs the generated case
// names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Anchors, LayoutTest,
                         testing::Values(LayoutCase{"Centred",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {100, 50},
                                                    {10, 20},
                                                    {10, 20, 0},
                                                    {-50, -25, 100, 50}},
                                         LayoutCase{"TopRightCorner",
                                                    {1, 1},
                                                    {1, 1},
                                                    {1, 1},
                                                    {100, 50},
                                                    {-10, -10},
                                                    {190, 90, 0},
                                                    {-100, -50, 100, 50}},
                                         LayoutCase{"StretchedWithInset",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {-20, -40},
                                                    {0, 0},
                                                    {0, 0, 0},
                                                    {-190, -80, 380, 160}},
                                         LayoutCase{"BottomBar",
                                                    {0, 0},
                                                    {1, 0},
                                                    {0.5f, 0},
                                                    {0, 30},
                                                    {0, 5},
                                                    {0, -95, 0},
                                                    {-200, 0, 400, 30}},
                                         LayoutCase{"LowerLeftPivot",
                                                    {0, 0},
                                                    {0, 0},
                                                    {0, 0},
                                                    {50, 50},
                                                    {5, 5},
                                                    {-195, -95, 0},
                                                    {0, 0, 50, 50}}),
                         testing_support::CaseName{});

TEST_F(PanelTest, StaysOnItsAnchorsWhenTheParentResizes) {
    // The upper-right corner moves from (200, 100) to (300, 150). The anchored position is the
    // value that stays, so the local position has to follow to (290, 140).
    panel.SetSizeDelta({600, 300});
    EXPECT_EQ(child.LocalPosition(), (Vector3{290, 140, 0}));
    EXPECT_EQ(child.AnchoredPosition(), (Vector2{-10, -10}));
}

TEST_F(PanelTest, WritingThePositionWritesTheAnchoredPosition) {
    // The anchor point is (200, 100), so x and y turn into the offset (-100, -50). The anchored
    // position has no z, yet the depth of 3 must survive the round trip.
    child.SetLocalPosition({100, 50, 3});
    EXPECT_EQ(child.AnchoredPosition(), (Vector2{-100, -50}));
    EXPECT_EQ(child.LocalPosition(), (Vector3{100, 50, 3}));

    panel.SetLocalPosition({1000, 500, 0});
    // A world position is first taken into the parent's space: (1100, 560) less the panel's (1000,
    // 500) leaves (100, 60). The z of 3 written earlier is replaced by 0.
    child.SetPosition({1100, 560, 0});
    EXPECT_EQ(child.LocalPosition(), (Vector3{100, 60, 0}));
    EXPECT_EQ(child.Position(), (Vector3{1100, 560, 0}));
}

TEST_F(PanelTest, ReparentingKeepsTheWorldPosition) {
    RectTransform& other = RectOf(t.world.CreateSceneObject<RectTransform>("Other"));
    // The new parent differs from the panel in both size and position, so keeping either the old
    // local position or the old anchored position would move the child.
    other.SetSizeDelta({50, 80});
    other.SetLocalPosition({-300, 40, 0});
    const Vector3 before = child.Position();

    // The child's pivot is at world (190, 90). Under a parent at (-300, 40) that is local (490,
    // 50), and since the new upper-right anchor is at (25, 40), the anchored position has to
    // become (465, 10).
    child.SetParent(&other);

    EXPECT_EQ(child.Position(), before);
}

TEST_F(PanelTest, ScreenPointReachesTheLocalPlaneThroughRotationAndScale) {
    panel.SetLocalPosition({500, 500, 0});
    panel.SetLocalRotation(Quaternion::AngleAxis(90, Vector3::Forward()));
    panel.SetLocalScale({2, 2, 2});

    // Without a camera, screen pixels are taken as world units. The point lies (0, 20) from the
    // panel's origin; undoing the quarter turn gives (20, 0), and undoing the scale of 2 gives
    // (10, 0).
    const auto local = panel.ScreenPointToLocalPoint({500, 520}, nullptr);
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 10.0f, 1e-4f);
    EXPECT_NEAR(local->y, 0.0f, 1e-4f);

    // A scale of zero has no inverse, so no local point exists and the result must be empty
    // instead of holding infinities.
    panel.SetLocalScale({0, 0, 0});
    EXPECT_FALSE(panel.ScreenPointToLocalPoint({500, 520}, nullptr).has_value());
}

// A root canvas at scale factor 2 with a 100 x 50 box in its upper-right corner.
class CanvasLayoutTest : public testing::Test {
protected:
    // The box's pivot sits exactly on the canvas corner with no offset, so its upper-right corner
    // should coincide with that of the screen.
    void SetUp() override {
        canvas.SetScaleFactor(2);
        box.SetAnchorMin({1, 1});
        box.SetAnchorMax({1, 1});
        box.SetPivot({1, 1});
        box.SetSizeDelta({100, 50});
    }
    testing_support::TestWorld t;
    // The canvas object is created with a RectTransform because the canvas drives that rectangle.
    // It must exist before the box, which names it as parent.
    SceneObject& canvasObject = t.world.CreateSceneObject<RectTransform>("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    RectTransform& box =
        RectOf(t.world.CreateSceneObject<RectTransform>("Box", &canvasObject.GetTransform()));
};

TEST_F(CanvasLayoutTest, OverlayCoversTheScreenInPixels) {
    RectTransform& root = RectOf(canvasObject);
    // The screen of 1080 x 1920 pixels divided by the scale factor 2 gives 540 x 960 canvas units,
    // centred on the pivot. The screen rectangle multiplies the factor back in.
    EXPECT_EQ(root.GetRect(), (Rect{-270, -480, 540, 960}));
    EXPECT_EQ(root.ScreenRect(), (Rect{0, 0, 1080, 1920}));
    // 100 x 50 units become 200 x 100 pixels, and measuring back from the corner (1080, 1920)
    // gives the origin (880, 1820).
    EXPECT_EQ(box.ScreenRect(), (Rect{880, 1820, 200, 100}));

    t.world.SetScreenSize(1920, 1080);  // the box follows its corner
    EXPECT_EQ(box.ScreenRect(), (Rect{1720, 980, 200, 100}));
}

TEST_F(CanvasLayoutTest, CameraModeFillsTheCamerasView) {
    SceneObject& cameraObject = t.world.CreateSceneObject("Camera");
    // The camera is moved and turned off the axes, so the expected pixels come out only if the
    // canvas follows the camera's whole pose.
    cameraObject.GetTransform().SetLocalPosition({3, -2, 7});
    cameraObject.GetTransform().SetLocalRotation(Quaternion::Euler(10, 30, 0));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);

    EXPECT_EQ(canvas.EventCamera(), &camera);
    ExpectNear(RectOf(canvasObject).ScreenRect(), {0, 0, 1080, 1920});
    ExpectNear(box.ScreenRect(), {880, 1820, 200, 100});
    // The pixel (980, 1870) is the centre of the box. Local points are relative to the pivot in
    // the upper-right corner, hence minus half the size.
    const auto local = box.ScreenPointToLocalPoint({980, 1870}, &camera);
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, -50.0f, 1e-2f);
    EXPECT_NEAR(local->y, -25.0f, 1e-2f);
    // The box's position is its pivot, which must project onto the right edge of the screen.
    EXPECT_NEAR(RectTransform::WorldToScreenPoint(&camera, box.Position()).x, 1080.0f, 1e-2f);
}

// Both the mode and a camera are needed for camera layout. With the mode alone the box gets the
// same pixels as in the overlay test.
TEST_F(CanvasLayoutTest, CameraModeWithoutACameraIsAnOverlay) {
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.EventCamera(), nullptr);
    EXPECT_EQ(box.ScreenRect(), (Rect{880, 1820, 200, 100}));
}

TEST_F(CanvasLayoutTest, ACanvasBelowAnotherDrivesNothing) {
    SceneObject& inner = t.world.CreateSceneObject<RectTransform>("Inner", &box);
    // A nested canvas leaves size and scale to the root, so this factor of 5 must have no effect.
    inner.AddComponent<Canvas>().SetScaleFactor(5);
    RectTransform& innerRect = RectOf(inner);
    innerRect.SetSizeDelta({20, 10});

    EXPECT_FALSE(inner.GetComponent<Canvas>()->IsRootCanvas());
    EXPECT_EQ(innerRect.RootCanvas(), &canvas);
    EXPECT_EQ(innerRect.GetRect(), (Rect{-10, -5, 20, 10}));
    // 20 x 10 units at the root's factor 2 are 40 x 20 pixels, centred on the box's centre at
    // (980, 1870).
    EXPECT_EQ(innerRect.ScreenRect(), (Rect{960, 1860, 40, 20}));
}

TEST(RectTransformCopy, InstantiateKeepsTheTransformTypeAndItsFields) {
    testing_support::TestWorld t;
    SceneObject& original = t.world.CreateTemplate<RectTransform>("Button");
    RectOf(original).SetAnchorMin({0, 0.25f});
    RectOf(original).SetPivot({0, 1});
    RectOf(original).SetSizeDelta({80, 30});
    RectOf(original).SetAnchoredPosition({4, -6});
    // This child is created without a RectTransform, to check that the transform type is copied
    // per object and not taken over from the root.
    t.world.CreateTemplate("Plain", &original.GetTransform());

    SceneObject& copy = t.world.Instantiate(original);

    // The pointer form of dynamic_cast yields null for another type, and the ASSERT ends the test
    // before that null could be dereferenced.
    const auto* rect = dynamic_cast<const RectTransform*>(&copy.GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchorMin(), (Vector2{0, 0.25f}));
    EXPECT_EQ(rect->Pivot(), (Vector2{0, 1}));
    EXPECT_EQ(rect->SizeDelta(), (Vector2{80, 30}));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{4, -6}));
    EXPECT_EQ(dynamic_cast<const RectTransform*>(&copy.GetTransform().GetChild(0)), nullptr);
}

}  // namespace
