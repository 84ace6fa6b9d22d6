// The shapes renderers draw: their world bounds and faces for a placement, and their fields
// through template copies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/BoxRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/StripRenderer.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Bounds;
using engine::RenderFace;
using engine::Vector3;

// Absolute, not relative. The largest coordinates here are about 111, where neighbouring floats
// lie under 1e-5 apart, so this leaves room for rounding in rotations and mitres.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// Checks both corners for equality within the tolerance, so bounds that are too loose fail just as
// bounds that cut the shape do.
void ExpectBounds(const Bounds& bounds, Vector3 min, Vector3 max) {
    ExpectNear(bounds.Min(), min, "min");
    ExpectNear(bounds.Max(), max, "max");
}

// Averages the first cornerCount corners, which gives a point in the plane of a flat face. The sum
// relies on a default Vector3 being zero, and a face without corners would divide by zero.
Vector3 Centre(const RenderFace& face) {
    Vector3 sum;
    for (std::size_t i = 0; i < face.cornerCount; ++i) sum += face.corners[i];
    return sum / static_cast<float>(face.cornerCount);
}

// Size (2, 1, 4) with scale (1, 2, 1) is a 2 x 2 x 4 box. The quarter turn lays its length of 4
// along world x, so the half extents are (2, 1, 1) about (1, 0, 0), which gives x from -1 to 3 and
// y and z from -1 to 1. The transform is changed after the size is set, so the bounds must come
// from the current placement.
TEST(BoxRenderer, BoundsAndOutwardFacesFollowThePlacement) {
    testing_support::TestWorld t;
    auto& object = t.world.CreateSceneObject("box");
    auto& box = object.AddComponent<engine::BoxRenderer>();
    box.SetSize({2.0f, 1.0f, 4.0f});
    object.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // local z now along x
    object.GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});

    ExpectBounds(box.WorldBounds(), {-1.0f, -1.0f, -1.0f}, {3.0f, 1.0f, 1.0f});

    std::vector<RenderFace> faces;
    box.AppendFaces(faces);
    ASSERT_EQ(faces.size(), 6u);
    Vector3 normalSum;
    for (const RenderFace& face : faces) {
        EXPECT_EQ(face.cornerCount, 4u);
        EXPECT_FALSE(face.twoSided);
        EXPECT_NEAR(face.normal.Magnitude(), 1.0f, kTolerance);
        // Out of the box, and square to its face.
        EXPECT_GT(Vector3::Dot(face.normal, Centre(face) - Vector3{1.0f, 0.0f, 0.0f}), 0.0f);
        EXPECT_NEAR(Vector3::Dot(face.normal, face.corners[1] - face.corners[0]), 0.0f, kTolerance);
        normalSum += face.normal;
    }
    // Six outward unit normals cancel only if each side has its opposite. A side emitted twice in
    // place of another would pass the checks in the loop but leave a remainder here.
    ExpectNear(normalSum, Vector3::Zero(), "opposite faces pair up");
}

struct QuadCase {
    const char* name;
    engine::QuadRenderer::Facing facing;
    // Half the size along each world axis, and zero along the facing axis. For Up the width of 2
    // runs along x and the height of 4 along z, hence (1, 0, 2); for Right the width runs along z
    // instead.
    Vector3 extents;  // for size (2, 4)
    Vector3 normalAxis;
};

class QuadFacing : public testing::TestWithParam<QuadCase> {};

TEST_P(QuadFacing, LiesInThePlaneOfTheOtherTwoAxes) {
    const QuadCase& c = GetParam();
    testing_support::TestWorld t;
    auto& object = t.world.CreateSceneObject("quad");
    object.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    auto& quad = object.AddComponent<engine::QuadRenderer>();
    quad.SetSize({2.0f, 4.0f});
    quad.SetFacing(c.facing);

    const Vector3 centre{0.0f, 5.0f, 0.0f};
    ExpectBounds(quad.WorldBounds(), centre - c.extents, centre + c.extents);
    std::vector<RenderFace> faces;
    quad.AppendFaces(faces);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_TRUE(faces[0].twoSided);
    // Either sign of the normal is accepted, since a two-sided quad has no front to tell from its
    // back.
    EXPECT_NEAR(std::fabs(Vector3::Dot(faces[0].normal, c.normalAxis)), 1.0f, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Facings, QuadFacing,
    testing::Values(
        QuadCase{"Up", engine::QuadRenderer::Facing::Up, {1.0f, 0.0f, 2.0f}, Vector3::Up()},
        QuadCase{"Forward",
                 engine::QuadRenderer::Facing::Forward,
                 {1.0f, 2.0f, 0.0f},
                 Vector3::Forward()},
        QuadCase{
            "Right", engine::QuadRenderer::Facing::Right, {0.0f, 2.0f, 1.0f}, Vector3::Right()}),
    testing_support::CaseName{});

struct StripCase {
    const char* name;
    std::vector<Vector3> points;
    bool closed;
    // Two per straight segment that remains once equal neighbouring points are merged.
    std::size_t triangles;
    // Bounds relative to the strip's own object; the test adds the object's position. Left empty
    // for a case with no triangles, where they are not compared.
    Vector3 min;
    Vector3 max;
};

class StripShape : public testing::TestWithParam<StripCase> {};

// Width 2 throughout: the edges lie 1 to either side of the line, further at a mitred corner.
TEST_P(StripShape, BandAlongTheLine) {
    const StripCase& c = GetParam();
    testing_support::TestWorld t;
    auto& object = t.world.CreateSceneObject("road");
    object.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    auto& strip = object.AddComponent<engine::StripRenderer>();
    std::vector<engine::StripPoint> points;
    for (const Vector3& p : c.points) points.push_back({p});
    strip.SetPoints(points);
    strip.SetWidth(2.0f);
    strip.SetClosed(c.closed);

    std::vector<RenderFace> faces;
    strip.AppendFaces(faces);
    EXPECT_EQ(faces.size(), c.triangles);
    for (const RenderFace& face : faces) {
        EXPECT_EQ(face.cornerCount, 3u);
        EXPECT_TRUE(face.twoSided);
        EXPECT_NEAR(std::fabs(face.normal.y), 1.0f, kTolerance);  // flat on the ground
    }
    // A strip that draws nothing has no extent to compare, so its bounds are left out of the test.
    if (c.triangles > 0) {
        const Vector3 offset{100.0f, 0.0f, 0.0f};
        ExpectBounds(strip.WorldBounds(), c.min + offset, c.max + offset);
    }
}

// The first corner is not repeated at the end, so the fourth side exists only when the strip is
// closed.
const std::vector<Vector3> kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};

// The closed square has four segments and so 8 triangles; left open it has three and 6. The open
// one starts and ends at x = 0 with square cuts, so its smallest x stays 0, while the first
// segment's edge still reaches z = -1. The seven repeated points reduce to the same four corners.
// Two equal points leave no segment at all.
INSTANTIATE_TEST_SUITE_P(
    Lines, StripShape,
    testing::Values(
        // Square corners mitre out to (−1, −1) and (11, 11).
        StripCase{"ClosedSquare", kSquare, true, 8, {-1, 0, -1}, {11, 0, 11}},
        // Open: the two ends are cut square across the line.
        StripCase{"OpenSquare", kSquare, false, 6, {0, 0, -1}, {11, 0, 11}},
        // Repeated points, and the first point written again at the end, change nothing.
        StripCase{
            "RepeatedPoints",
            {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}},
            true,
            8,
            {-1, 0, -1},
            {11, 0, 11}},
        // Two points cannot close: one straight band.
        StripCase{"TwoPointsStayOpen", {{0, 0, 0}, {10, 0, 0}}, true, 2, {0, 0, -1}, {10, 0, 1}},
        StripCase{"OnePointDrawsNothing", {{3, 0, 3}, {3, 0, 3}}, true, 0, {}, {}}),
    testing_support::CaseName{});

TEST(StripRenderer, MitreOfAHairpinIsCutAtFourHalfWidths) {
    testing_support::TestWorld t;
    auto& strip = t.world.CreateSceneObject("road").AddComponent<engine::StripRenderer>();
    // The line runs 10 out and comes back 0.5 to the side, an angle of about 0.05 radians at the
    // turn. With a half width of 1 the full mitre is 1 / sin(0.025), about 40. Cut at 4 half
    // widths it ends near x = 10 + 4 = 14; the mitre points very slightly off the x axis, which
    // the tolerance of 0.01 absorbs.
    strip.SetPoints({{{0, 0, 0}}, {{10, 0, 0}}, {{0, 0, 0.5f}}});  // turns almost straight back
    strip.SetWidth(2.0f);
    strip.SetClosed(false);
    // The uncut mitre would reach about 40 past the turning point.
    EXPECT_NEAR(strip.WorldBounds().Max().x, 14.0f, 0.01f);
}

// All three renderers sit on one object, so the copy must carry over several components at once.
// The values are copied and not computed, which is why they are compared exactly.
TEST(ShapeRenderers, TemplateCopiesKeepEveryField) {
    testing_support::TestWorld t;
    auto& original = t.world.CreateTemplate("level");
    auto& box = original.AddComponent<engine::BoxRenderer>();
    box.SetSize({1.0f, 2.0f, 3.0f});
    box.SetColor({0.25f, 0.5f, 0.75f, 1.0f});
    box.SetVisible(false);
    box.SetSortingOrder(-2);
    auto& quad = original.AddComponent<engine::QuadRenderer>();
    quad.SetSize({5.0f, 6.0f});
    quad.SetFacing(engine::QuadRenderer::Facing::Right);
    auto& strip = original.AddComponent<engine::StripRenderer>();
    strip.SetPoints({{{1, 0, 2}}, {{3, 0, 4}}});
    strip.SetWidth(7.0f);
    strip.SetClosed(false);

    auto& copy = t.world.Instantiate(original);
    const auto& boxCopy = *copy.GetComponent<engine::BoxRenderer>();
    EXPECT_EQ(boxCopy.Size(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(boxCopy.GetColor(), (engine::Color{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_FALSE(boxCopy.Visible());
    EXPECT_EQ(boxCopy.SortingOrder(), -2);
    const auto& quadCopy = *copy.GetComponent<engine::QuadRenderer>();
    EXPECT_EQ(quadCopy.Size(), (engine::Vector2{5.0f, 6.0f}));
    EXPECT_EQ(quadCopy.GetFacing(), engine::QuadRenderer::Facing::Right);
    const auto& stripCopy = *copy.GetComponent<engine::StripRenderer>();
    // Stops the test here if the points were lost, because the next line indexes the second one.
    ASSERT_EQ(stripCopy.Points().size(), 2u);
    EXPECT_EQ(stripCopy.Points()[1].position, (Vector3{3, 0, 4}));
    EXPECT_EQ(stripCopy.Width(), 7.0f);
    EXPECT_FALSE(stripCopy.Closed());
}

}  // namespace
