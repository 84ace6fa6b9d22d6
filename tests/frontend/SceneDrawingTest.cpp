// Offscreen frames of small scenes: what a player would see of boxes, ground and roads through
// the main camera, read back from the image's pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/StripRenderer.h"
#include "engine/ui/WorldText.h"
#include "frontend/FaceShading.h"
#include "frontend/Presenter.h"
#include "frontend/SurfaceTarget.h"
#include "tests/frontend/RendererOnly.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const Vector3 kTowardsCamera{0.0f, 0.0f, -1.0f};  // the front of a box before a camera on +z

// Turning colours into text makes them comparable with EXPECT_EQ and readable in a failure
// message.
std::string Text(SDL_Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

// A World drawing into a 320x240 image through a camera at the origin looking along +z.
class SceneDrawing : public testing::Test {
protected:
    // The target is attached before a test adds anything, so the first frame already draws into
    // it. The check is an EXPECT because gtest's fatal ASSERT returns from the function, which a
    // constructor does not allow.
    SceneDrawing() {
        std::string error;
        target = frontend::SurfaceTarget::Create(320, 240, error);
        EXPECT_NE(target, nullptr) << error;
        t.world.GetModule<frontend::Presenter>().SetTarget(target.get());
        camera = &t.world.CreateSceneObject("Camera").AddComponent<engine::Camera>();
        camera->SetIsMain(true);
    }
    // The presenter is given a raw pointer to the image. This body runs before the members are
    // destroyed, so the pointer is taken back while both the image and the world still exist.
    ~SceneDrawing() override { t.world.GetModule<frontend::Presenter>().SetTarget(nullptr); }

    // Boxes are cubes with the given centre, so the face towards a camera on the -z side lies half
    // a size nearer: a box of size 1 at z = 10 has its front at z = 9.5. The reference returned
    // lets a test change the box before the frame runs.
    engine::BoxRenderer& AddBox(Vector3 position, float size, Color color) {
        auto& box = t.world.CreateSceneObject("Box").AddComponent<engine::BoxRenderer>();
        box.GetTransform().SetPosition(position);
        box.SetSize({size, size, size});
        box.SetColor(color);
        return box;
    }

    // The colour drawn where the camera projects a world point.
    SDL_Color ColourAt(Vector3 world) const {
        // Screen points count y upwards from the bottom row, and the target's PixelAt takes them
        // in the same sense. A point straight ahead of the camera lands at (160, 120).
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return target->PixelAt({screen.x, screen.y});
    }
    std::string PixelAt(Vector3 world) const { return Text(ColourAt(world)); }
    std::string PixelAt(Vector2 screen) const { return Text(target->PixelAt(screen)); }

    // True when every pixel holds the background.
    bool Empty() const {
        for (int y = 0; y < target->Height(); ++y) {
            for (int x = 0; x < target->Width(); ++x) {
                // Half a pixel is added to sample centres: column 0 is read at 0.5 and column 319
                // at 319.5.
                const Vector2 point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                if (PixelAt(point) != Background()) return false;
            }
        }
        return true;
    }

    static std::string Shaded(Color color, Vector3 normal) {
        return Text(frontend::ShadedColor(color, normal));
    }
    static std::string Background() { return Text(frontend::Presenter::kBackground); }

    // Members are destroyed in reverse order, so the image goes before the world; this is why the
    // destructor has to detach it first.
    testing_support::TestWorld t;
    std::unique_ptr<frontend::SurfaceTarget> target;
    // Not owned: the component belongs to the scene object made in the constructor.
    engine::Camera* camera = nullptr;
};

TEST_F(SceneDrawing, BoxesShowTheirColoursWhereTheCameraProjectsThem) {
    AddBox({-2.0f, 0.0f, 10.0f}, 1.0f, kRed);
    AddBox({2.0f, 1.0f, 12.0f}, 1.0f, kBlue);
    t.Frames(1);

    EXPECT_EQ(t.world.GetScreen().width, 320);  // the target sets the screen's size
    // The point asked for is the box's centre, but the pixel there shows the front face: the line
    // of sight to (-2, 0, 10) crosses z = 9.5 at x = -1.9, within the face's -2.5 to -1.5.
    EXPECT_EQ(PixelAt(Vector3{-2.0f, 0.0f, 10.0f}), Shaded(kRed, kTowardsCamera));
    EXPECT_EQ(PixelAt(Vector3{2.0f, 1.0f, 12.0f}), Shaded(kBlue, kTowardsCamera));
    EXPECT_EQ(PixelAt(Vector3{0.0f, 0.0f, 10.0f}), Background());  // between them
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(SceneDrawing, FacesAreShadedByTheirDirection) {
    // From above and in front, a box shows its top and its front in two shades.
    camera->GetTransform().SetPosition({0.0f, 6.0f, 0.0f});
    // From a height of 6, a view pitched down by 30 degrees meets z = 10 at about y = 0.23, so the
    // box stays near the middle of the image.
    camera->GetTransform().SetLocalEulerAngles({30.0f, 0.0f, 0.0f});  // pitched down
    AddBox({0.0f, 0.0f, 10.0f}, 2.0f, kGreen);
    t.Frames(1);

    // With size 2 around (0, 0, 10), the top's centre is at y = 1 and the front's centre at z = 9.
    EXPECT_EQ(PixelAt(Vector3{0.0f, 1.0f, 10.0f}), Shaded(kGreen, Vector3::Up()));
    EXPECT_EQ(PixelAt(Vector3{0.0f, 0.0f, 9.0f}), Shaded(kGreen, kTowardsCamera));
    // Guards the two checks above: if both directions had the same shade, they would pass without
    // proving anything about direction.
    EXPECT_NE(Shaded(kGreen, Vector3::Up()), Shaded(kGreen, kTowardsCamera));
}

// The name labels the case in the test's output; the flag picks which box is made first, so that
// creation order cannot stand in for distance.
struct OverlapCase {
    const char* name;
    bool nearerMadeFirst;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class NearerCovers : public SceneDrawing, public testing::WithParamInterface<OverlapCase> {};

TEST_P(NearerCovers, TheFartherBoxWhereTheyOverlap) {
    const Vector3 nearCentre{0.5f, 0.0f, 8.0f};
    const Vector3 farCentre{0.0f, 0.0f, 20.0f};
    // Exactly one of the two conditional lines runs, before or after the far box is made. Neither
    // box sets a sorting order, which leaves distance to decide.
    if (GetParam().nearerMadeFirst) AddBox(nearCentre, 1.0f, kBlue);
    AddBox(farCentre, 6.0f, kRed);
    if (!GetParam().nearerMadeFirst) AddBox(nearCentre, 1.0f, kBlue);
    t.Frames(1);

    // The far box's front face lies behind the near box's centre.
    ASSERT_LT(std::fabs(camera->WorldToScreenPoint(nearCentre).x - 160.0f), 20.0f);
    // The line of sight through the near centre reaches the far front face, at z = 17, at x = 0.5
    // * 17 / 8 = 1.06. That is well within its -3 to 3, so red would show here if the far box were
    // drawn last.
    EXPECT_EQ(PixelAt(nearCentre), Shaded(kBlue, kTowardsCamera));
    // This line of sight passes the near box's depth at about x = -0.9, left of its 0 to 1, so the
    // far box is uncovered here.
    EXPECT_EQ(PixelAt(Vector3{-2.0f, 0.0f, 17.0f}), Shaded(kRed, kTowardsCamera));
}

INSTANTIATE_TEST_SUITE_P(CreationOrders, NearerCovers,
                         testing::Values(OverlapCase{"NearerMadeFirst", true},
                                         OverlapCase{"FartherMadeFirst", false}),
                         testing_support::CaseName{});

TEST_F(SceneDrawing, LowerSortingOrderDrawsUnderWhateverItsDistance) {
    // A wall right before the camera, drawn under a box beyond it.
    auto& wall = t.world.CreateSceneObject("Wall").AddComponent<engine::QuadRenderer>();
    wall.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    wall.SetFacing(engine::QuadRenderer::Facing::Forward);
    // At 20 units a side, the wall stands before the whole of the box and hides it unless sorting
    // order outranks distance.
    wall.SetSize({20.0f, 20.0f});
    wall.SetColor(kGreen);
    // The box keeps its default order, which ranks above -1, so the wall is drawn first although
    // it is nearer (5 against 10).
    wall.SetSortingOrder(-1);
    AddBox({0.0f, 0.0f, 10.0f}, 1.0f, kRed);
    t.Frames(1);

    EXPECT_EQ(PixelAt(Vector3{0.0f, 0.0f, 10.0f}), Shaded(kRed, kTowardsCamera));
    // Beside the box the wall has to be there, or the check above would pass with no wall drawn.
    // The line of sight through (3, 0, 5) passes the box's front at x = 5.7, far outside its half
    // unit.
    EXPECT_EQ(PixelAt(Vector3{3.0f, 0.0f, 5.0f}), Shaded(kGreen, kTowardsCamera));
}

TEST_F(SceneDrawing, GroundReachingBehindTheCameraFillsBelowTheHorizonOnly) {
    // A face crossing the camera's plane: without clipping at the near plane its corners
    // behind the camera would project mirrored, over the sky.
    auto& ground = t.world.CreateSceneObject("Ground").AddComponent<engine::QuadRenderer>();
    ground.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
    // Centred under the camera, the quad runs from z = -100 to z = 100, so its edges start behind
    // the camera and end in front of it.
    ground.SetSize({200.0f, 200.0f});
    ground.SetColor(kGreen);
    t.Frames(1);

    const std::string grass = Shaded(kGreen, Vector3::Up());
    // The outermost columns are checked along with the middle, because badly clipped corners would
    // show at the sides first.
    for (float x : {0.5f, 160.0f, 319.5f}) {
        EXPECT_EQ(PixelAt(Vector2{x, 0.5f}), grass) << x;
        // Rows count from the bottom and a level camera has its horizon at row 120, so 110 and 130
        // lie just below and just above it. The ground ends at z = 100, slightly short of the
        // horizon, and row 110 leaves room for that.
        EXPECT_EQ(PixelAt(Vector2{x, 110.0f}), grass) << x;
        EXPECT_EQ(PixelAt(Vector2{x, 130.0f}), Background()) << x;
        EXPECT_EQ(PixelAt(Vector2{x, 239.5f}), Background()) << x;
    }
}

TEST_F(SceneDrawing, RoadStripFollowsItsCircuit) {
    camera->GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
    camera->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // straight down
    auto& road = t.world.CreateSceneObject("Road").AddComponent<engine::StripRenderer>();
    // Four corners, with the first not repeated at the end: the strip closes the circuit itself.
    // The point (-10, 0, 5) checked below lies on that closing side.
    road.SetPoints({{{-10, 0, -10}}, {{10, 0, -10}}, {{10, 0, 10}}, {{-10, 0, 10}}});
    // A width of 2 puts one unit on either side of the line, so the side at x = 10 covers x from 9
    // to 11.
    road.SetWidth(2.0f);
    road.SetColor(kBlue);
    t.Frames(1);

    const std::string asphalt = Shaded(kBlue, Vector3::Up());
    // Besides points on the sides, two lie off the centre line at corners: (9.5, 9.5) towards the
    // inside and (-10.8, -10.8) towards the outside. The outer one would be bare if the sides
    // merely ended at the corner without being joined.
    for (Vector3 onRoad : {Vector3{0, 0, -10}, Vector3{10, 0, 0}, Vector3{-10, 0, 5},
                           Vector3{9.5f, 0, 9.5f}, Vector3{-10.8f, 0, -10.8f}}) {
        EXPECT_EQ(PixelAt(onRoad), asphalt) << onRoad.x << ", " << onRoad.z;
    }
    EXPECT_EQ(PixelAt(Vector3{0, 0, 0}), Background());   // inside the circuit
    EXPECT_EQ(PixelAt(Vector3{0, 0, 12}), Background());  // outside it
}

TEST_F(SceneDrawing, TranslucentColourBlendsOverWhatIsBehind) {
    AddBox({0.0f, 0.0f, 20.0f}, 6.0f, kBlue);
    // Half alpha, with the other channels those of kRed, so the expected mix can be worked out
    // from the opaque shades.
    AddBox({0.0f, 0.0f, 8.0f}, 1.0f, {1.0f, 0.0f, 0.0f, 0.5f});
    t.Frames(1);

    const SDL_Color front = frontend::ShadedColor(kRed, kTowardsCamera);
    const SDL_Color back = frontend::ShadedColor(kBlue, kTowardsCamera);
    const Vector3 screen = camera->WorldToScreenPoint({0.0f, 0.0f, 8.0f});
    const SDL_Color mixed = target->PixelAt({screen.x, screen.y});
    // Each box colour has one channel of its own, so half of each shade should remain: red from
    // the front, blue from behind. Two steps of tolerance cover alpha 0.5 not being a whole number
    // of 255ths and the integer halving here.
    EXPECT_NEAR(mixed.r, front.r / 2, 2);
    EXPECT_NEAR(mixed.b, back.b / 2, 2);
    EXPECT_EQ(mixed.g, 0);
}

TEST_F(SceneDrawing, TrianglesThroughTheRendererShowTheSameScene) {
    camera->GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
    camera->GetTransform().SetLocalEulerAngles({15.0f, 0.0f, 0.0f});
    auto& ground = t.world.CreateSceneObject("Ground").AddComponent<engine::QuadRenderer>();
    ground.SetSize({200.0f, 200.0f});
    ground.SetColor(kGreen);
    // The red box reaches from y = -1 to y = 3, through the ground plane. Drawing the ground first
    // settles the order without comparing the distance of such a large quad with that of the
    // boxes.
    ground.SetSortingOrder(-1);
    AddBox({0.0f, 1.0f, 20.0f}, 4.0f, kRed);
    AddBox({0.5f, 0.5f, 10.0f}, 1.0f, {0.0f, 0.0f, 1.0f, 0.5f});
    // In turn: two places on the red box's front, the translucent box's front, bare ground and the
    // sky. The line of sight through the third goes on to meet the ground near z = 10.9, so blue
    // is mixed over green there.
    const Vector3 points[] = {
        {0, 2, 18}, {-1.5f, 1, 18}, {0.5f, 0.5f, 9.5f}, {5, 0, 12}, {0, 30, 100}};

    t.Frames(1);
    // The first frame goes straight into the image's pixels and serves as the reference. Colours
    // are kept as numbers, not text, because the comparison below needs a tolerance.
    std::vector<SDL_Color> rows;
    for (const Vector3& p : points) rows.push_back(ColourAt(p));
    // Known colours are checked before the two ways of drawing are compared; otherwise two frames
    // wrong in the same way would agree.
    EXPECT_EQ(Text(rows[0]), Shaded(kRed, kTowardsCamera));
    EXPECT_EQ(Text(rows[3]), Shaded(kGreen, Vector3::Up()));
    EXPECT_EQ(Text(rows[4]), Background());

    // The wrapper draws into the same image, so ColourAt still reads the result through the target
    // after the second frame.
    frontend_test::RendererOnly window(*target);
    t.world.GetModule<frontend::Presenter>().SetTarget(&window);
    t.Frames(1);
    for (std::size_t i = 0; i < std::size(points); ++i) {
        const SDL_Color triangles = ColourAt(points[i]);
        // SDL's blending rounds a little differently; colours agree within a step or two.
        EXPECT_NEAR(triangles.r, rows[i].r, 2) << i;
        EXPECT_NEAR(triangles.g, rows[i].g, 2) << i;
        EXPECT_NEAR(triangles.b, rows[i].b, 2) << i;
    }
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(SceneDrawing, AWorldTextIsDrawnOverTheSceneAroundItsPlace) {
    // The box's front face is at z = 9, nearer than the text at z = 10. The text is therefore
    // inside the box and shows because it is drawn over the scene, not because it is nearest.
    AddBox({0.0f, 0.0f, 12.0f}, 6.0f, kBlue);
    auto& text = t.world.CreateSceneObject("Label").AddComponent<engine::WorldText>();
    text.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    text.SetText("GO");
    text.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    t.Frames(1);

    // White pixels of the text, all within a unit-high band around the text's place.
    const Vector3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    // The height in pixels of one world unit at the text's distance. It is positive because screen
    // y grows upwards, and it lets the limits below hold for any field of view.
    const float unit = camera->WorldToScreenPoint({0.0f, 1.0f, 10.0f}).y - centre.y;
    int white = 0;
    for (int y = 0; y < target->Height(); ++y) {
        for (int x = 0; x < target->Width(); ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const SDL_Color c = target->PixelAt(p);
            // A pixel counts as text when all three channels are high, which leaves out the blue
            // box and the fainter, blended edges of the letters.
            if (c.r < 200 || c.g < 200 || c.b < 200) continue;
            ++white;
            EXPECT_LT(std::fabs(p.y - centre.y), unit * 0.6f) << p.x << "," << p.y;
            EXPECT_LT(std::fabs(p.x - centre.x), unit * 1.2f) << p.x << "," << p.y;
        }
    }
    // Without this the loop would pass on an image with no text at all, since its checks run just
    // for white pixels.
    EXPECT_GT(white, 20);
    // Around the letters, the box shows.
    EXPECT_EQ(PixelAt(Vector2{centre.x + unit * 1.5f, centre.y}), Shaded(kBlue, kTowardsCamera));

    text.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});  // behind the camera: left out
    t.Frames(1);
    // A point on the camera's axis would project to the same centre from behind too, so a text not
    // left out would show up around here.
    EXPECT_EQ(PixelAt(Vector2{centre.x, centre.y}), Shaded(kBlue, kTowardsCamera));
    EXPECT_TRUE(t.Errors().empty());
}

// Each case takes a box that would be seen and changes one thing about the box or the camera, so a
// failure points to that one cause.
struct NothingCase {
    const char* name;
    std::function<void(engine::BoxRenderer&, engine::Camera&)> arrange;
};

class Hidden : public SceneDrawing, public testing::WithParamInterface<NothingCase> {};

TEST_P(Hidden, BoxDrawsNothing) {
    // As placed here, the box fills the middle of the view; the arrangement alone has to make it
    // disappear.
    engine::BoxRenderer& box = AddBox({0.0f, 0.0f, 10.0f}, 2.0f, kRed);
    GetParam().arrange(box, *camera);
    t.Frames(1);
    // The whole image is searched, because a box drawn by mistake, for instance mirrored from
    // behind, need not land where it was expected.
    EXPECT_TRUE(Empty());
    // Having nothing to draw is an ordinary state and must not be logged as an error, even with no
    // main camera.
    EXPECT_TRUE(t.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Hidden,
    testing::Values(NothingCase{"BehindTheCamera",
                                [](engine::BoxRenderer& box, engine::Camera&) {
                                    box.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
                                }},
                    NothingCase{"BesideTheView",
                                [](engine::BoxRenderer& box, engine::Camera&) {
                                    // Forty units aside at a depth of ten is about 76 degrees off
                                    // the axis, yet still in front of the camera, so the sides of
                                    // the view have to reject it and not the depth.
                                    box.GetTransform().SetPosition({40.0f, 0.0f, 10.0f});
                                }},
                    NothingCase{"BeyondTheFarPlane",
                                [](engine::BoxRenderer& box, engine::Camera&) {
                                    box.GetTransform().SetPosition({0.0f, 0.0f, 2000.0f});
                                }},
                    // Every face of a box turns away from a camera inside it.
                    NothingCase{"AroundTheCamera",
                                [](engine::BoxRenderer& box, engine::Camera&) {
                                    box.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
                                }},
                    NothingCase{"NotVisible", [](engine::BoxRenderer& box,
                                                 engine::Camera&) { box.SetVisible(false); }},
                    NothingCase{"Disabled", [](engine::BoxRenderer& box,
                                               engine::Camera&) { box.SetEnabled(false); }},
                    NothingCase{"FullyTransparent",
                                [](engine::BoxRenderer& box, engine::Camera&) {
                                    // The box stays visible and enabled; alpha 0 by itself must
                                    // leave the background untouched.
                                    box.SetColor({1.0f, 0.0f, 0.0f, 0.0f});
                                }},
                    NothingCase{"NoMainCamera",
                                [](engine::BoxRenderer&, engine::Camera& camera) {
                                    // The frame still runs and the image must hold the background
                                    // everywhere, though there is no camera to draw through.
                                    camera.SetIsMain(false);
                                }}),
    testing_support::CaseName{});

}  // namespace
