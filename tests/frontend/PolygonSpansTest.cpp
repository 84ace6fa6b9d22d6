// Pixel rows of convex polygons: the pixels whose centres lie inside, once each across shared
// edges, clipped to the image; and filling them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frontend/PolygonSpans.h"
#include "frontend/SurfaceTarget.h"

namespace {

constexpr int kWidth = 24;
constexpr int kHeight = 16;

using Coverage = std::vector<int>;  // per pixel, row by row

void Cover(const std::vector<SDL_FPoint>& polygon, Coverage& coverage) {
    std::vector<SDL_Rect> spans;
    frontend::AppendPolygonSpans(polygon.data(), polygon.size(), kWidth, kHeight, spans);
    for (const SDL_Rect& span : spans) {
        ASSERT_EQ(span.h, 1);
        ASSERT_GE(span.x, 0);
        ASSERT_LE(span.x + span.w, kWidth);
        ASSERT_GE(span.y, 0);
        ASSERT_LT(span.y, kHeight);
        for (int x = span.x; x < span.x + span.w; ++x) ++coverage[span.y * kWidth + x];
    }
}

// A convex hexagon with corners off the pixel grid, and the same hexagon as a fan of
// triangles sharing its first corner.
const std::vector<SDL_FPoint> kHexagon = {{3.3f, 2.1f},   {12.8f, 1.4f}, {19.6f, 6.7f},
                                          {17.2f, 13.9f}, {7.5f, 14.6f}, {1.2f, 9.05f}};

TEST(PolygonSpans, CoverThePixelsWhoseCentresAreInside) {
    Coverage coverage(kWidth * kHeight, 0);
    Cover(kHexagon, coverage);
    // A pixel centre well inside and well outside, then the corners of the image.
    EXPECT_EQ(coverage[8 * kWidth + 10], 1);
    EXPECT_EQ(coverage[1 * kWidth + 1], 0);
    EXPECT_EQ(coverage[15 * kWidth + 23], 0);
    // Row 2 (centre 2.5) runs from the left edge at x = 3.18 to the right one at 14.21, so its
    // pixels are columns 3 to 13.
    EXPECT_EQ(coverage[2 * kWidth + 2], 0);
    EXPECT_EQ(coverage[2 * kWidth + 3], 1);
    EXPECT_EQ(coverage[2 * kWidth + 13], 1);
    EXPECT_EQ(coverage[2 * kWidth + 14], 0);
}

TEST(PolygonSpans, TrianglesSharingEdgesCoverEachPixelOnce) {
    Coverage whole(kWidth * kHeight, 0);
    Cover(kHexagon, whole);
    Coverage fan(kWidth * kHeight, 0);
    for (std::size_t i = 1; i + 1 < kHexagon.size(); ++i) {
        Cover({kHexagon[0], kHexagon[i], kHexagon[i + 1]}, fan);
    }
    EXPECT_EQ(fan, whole);  // no gap and no pixel twice
}

TEST(PolygonSpans, ClipToTheImage) {
    Coverage coverage(kWidth * kHeight, 0);
    // Reaches far past every side; every pixel's centre is inside.
    Cover({{-1e9f, -50.0f}, {1e9f, -50.0f}, {1e9f, 1e9f}, {-1e9f, 1e9f}}, coverage);
    EXPECT_EQ(coverage, Coverage(kWidth * kHeight, 1));
    std::vector<SDL_Rect> spans;
    frontend::AppendPolygonSpans(kHexagon.data(), 2, kWidth, kHeight, spans);  // not a polygon
    EXPECT_TRUE(spans.empty());
}

TEST(PolygonSpans, FillReplacesOrBlendsByAlpha) {
    std::string error;
    std::unique_ptr<frontend::SurfaceTarget> target = frontend::SurfaceTarget::Create(4, 1, error);
    ASSERT_NE(target, nullptr) << error;
    SDL_Surface& pixels = *target->SoftwarePixels();
    frontend::FillSpans(pixels, {{0, 0, 4, 1}}, {200, 100, 0, 255}, false);
    frontend::FillSpans(pixels, {{1, 0, 2, 1}}, {0, 0, 255, 51}, true);  // alpha 0.2
    auto at = [&](float x) { return target->PixelAt({x, 0.5f}); };
    EXPECT_EQ(at(0.5f).r, 200);
    EXPECT_EQ(at(1.5f).r, 160);  // 200 × 0.8
    EXPECT_EQ(at(1.5f).g, 80);
    EXPECT_EQ(at(1.5f).b, 51);
    EXPECT_EQ(at(1.5f).a, 255);
    EXPECT_EQ(at(3.5f).b, 0);
}

}  // namespace
