// Offscreen frames of UI canvases: what a player would see of images, canvas-group fades,
// overlapping controls, texts with their colour tags and camera-mode canvases, read back from
// the image's pixels.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/render/BoxRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frontend/Presenter.h"
#include "frontend/SurfaceTarget.h"
#include "tests/frontend/RendererOnly.h"
#include "tests/storage/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

// Each test builds a small UI scene in a World, runs frames so that the Presenter draws it into a
// 320x240 SurfaceTarget, and then reads pixels back from that target. The fixture owns the world,
// the target and a first canvas, and its Make helpers hang boxes, images and texts on a canvas.
// Offsets count from the parent's centre with up positive, so on a canvas {50, 0} means pixel
// (210, 120). The image changes when t.Frames runs, so a scene is set up before that call and read
// after it. Colours are mostly compared as "r,g,b" text, which also makes a failed check readable.
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Leaves alpha out, so two colours that differ in alpha alone compare equal.
std::string Text(SDL_Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
// Rounds to the nearest byte, so that an engine colour gives the same text as the pixel it should
// produce: 0.2 becomes 51 and 0.5 becomes 128.
std::string Text(Color c) {
    auto byte = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 255.0f))); };
    return byte(c.r) + "," + byte(c.g) + "," + byte(c.b);
}

// The pixels of a part of the image, with rows and columns counted from the lower left.
struct Region {
    // With half-open ends a width is x1 - x0, and x1 may equal the column just past a rectangle: a
    // text filling columns 60-259 has x1 = 260.
    int x0, y0, x1, y1;  // half open
};

// A World drawing into a 320x240 image, with one overlay canvas covering it.
class CanvasDrawing : public testing::Test {
protected:
    // The Presenter gets a plain pointer while the fixture keeps ownership. A failed Create is
    // reported with EXPECT because the ASSERT macros return from their function, which a
    // constructor does not allow.
    CanvasDrawing() {
        std::string error;
        target = frontend::SurfaceTarget::Create(320, 240, error);
        EXPECT_NE(target, nullptr) << error;
        t.world.GetModule<frontend::Presenter>().SetTarget(target.get());
        canvas = &MakeCanvas("Canvas");
    }
    // Members are destroyed in reverse order, so the target goes before the world. Detaching it
    // here keeps the Presenter from holding a pointer to a destroyed target while the world shuts
    // down.
    ~CanvasDrawing() override { t.world.GetModule<frontend::Presenter>().SetTarget(nullptr); }

    // Created with a RectTransform, so that boxes placed below it have a rectangle to be laid out
    // in. The canvas keeps its default settings; tests that need a sorting order or a render mode
    // set it afterwards.
    SceneObject& MakeCanvas(const std::string& name) {
        SceneObject& object = t.world.CreateSceneObject<RectTransform>(name);
        object.AddComponent<engine::Canvas>();
        return object;
    }
    // A UI object of `size`, its centre `offset` from its parent's centre.
    SceneObject& MakeBox(SceneObject& parent, Vector2 size, Vector2 offset = {}) {
        SceneObject& object =
            t.world.CreateSceneObject<RectTransform>("Box", &parent.GetTransform());
        // The cast is unchecked and holds only because the object was created with a RectTransform
        // just above.
        auto& rect = static_cast<RectTransform&>(object.GetTransform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return object;
    }
    // Gives the image a box of its own, so each call adds a further sibling under `parent`; the
    // order of calls is therefore the order of drawing among them.
    engine::Image& MakeImage(SceneObject& parent, Vector2 size, Vector2 offset, Color color) {
        auto& image = MakeBox(parent, size, offset).AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }
    // The box sits at its parent's centre, and a test that wants another colour, size or alignment
    // changes the returned component before running a frame.
    engine::Text& MakeText(SceneObject& parent, Vector2 size, const std::string& text) {
        auto& component = MakeBox(parent, size).AddComponent<engine::Text>();
        component.SetFontSize(24);
        component.SetText(text);
        return component;
    }

    // A loaded sprite of the picture in `file`, read from `folder`.
    engine::Sprite& MakeSprite(const testing_support::TempFolder& folder, const std::string& file) {
        // The Presenter learns the folder first, because the sprite carries just the file name
        // relative to it.
        t.world.GetModule<frontend::Presenter>().SetContentFolder(folder.Path());
        auto& sprite = t.world.CreateAsset<engine::Sprite>(file);
        sprite.SetImageFile(file);
        t.world.LoadAsset(sprite);
        return sprite;
    }

    // The colour at a pixel counted from the lower left.
    std::string PixelAt(float x, float y) const { return Text(target->PixelAt({x, y})); }
    // The added half moves the sample to the middle of the pixel, away from the edge it shares
    // with its neighbour: column 110 is read at 110.5.
    std::string CentreOf(int x, int y) const {
        return PixelAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }
    static std::string Background() { return Text(frontend::Presenter::kBackground); }

    // The smallest region holding every pixel that is not the background; empty when none.
    Region Drawn() const {
        // Starts inside out, so the first drawn pixel sets all four bounds: a pixel at (110, 95)
        // turns {320, 240, 0, 0} into {110, 95, 111, 96}.
        Region r{target->Width(), target->Height(), 0, 0};
        for (int y = 0; y < target->Height(); ++y) {
            for (int x = 0; x < target->Width(); ++x) {
                // The match is exact: a pixel one step off the background counts as drawn, and one
                // drawn in the background's own colour does not.
                if (CentreOf(x, y) == Background()) continue;
                r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x + 1),
                     std::max(r.y1, y + 1)};
            }
        }
        return r;
    }
    // Pixels where red dominates (above 150, the others below 100), and where blue does.
    int Count(bool (*matches)(SDL_Color)) const {
        // Samples the same pixel centres as CentreOf, but hands over the SDL_Color itself because
        // the matchers compare its numbers.
        int count = 0;
        for (int y = 0; y < target->Height(); ++y) {
            for (int x = 0; x < target->Width(); ++x) {
                const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                if (matches(target->PixelAt(p))) ++count;
            }
        }
        return count;
    }
    // The gap between 100 and 150 leaves out the mixed pixels at the edges of letters: a grey of
    // 128,128,128 matches none of the three tests, and no pixel can match two of them.
    static bool Reddish(SDL_Color c) { return c.r > 150 && c.g < 100 && c.b < 100; }
    static bool Bluish(SDL_Color c) { return c.b > 150 && c.r < 100 && c.g < 100; }
    static bool Whitish(SDL_Color c) { return c.r > 150 && c.g > 150 && c.b > 150; }

    testing_support::TestWorld t;
    std::unique_ptr<frontend::SurfaceTarget> target;
    SceneObject* canvas = nullptr;
};

TEST_F(CanvasDrawing, AnImageFillsItsRectangleWithItsColour) {
    // 100 x 50 around the screen's centre (160, 120): columns 110-209, rows 95-144.
    MakeImage(*canvas, {100, 50}, {0, 0}, kRed);
    t.Frames(1);

    EXPECT_EQ(CentreOf(160, 120), Text(kRed));
    // The first and last pixels inside the rectangle are checked here, and the nearest ones
    // outside it below, so a shift or a size error of a single pixel shows up.
    EXPECT_EQ(CentreOf(110, 95), Text(kRed));
    EXPECT_EQ(CentreOf(209, 144), Text(kRed));
    EXPECT_EQ(CentreOf(109, 120), Background());
    EXPECT_EQ(CentreOf(210, 120), Background());
    EXPECT_EQ(CentreOf(160, 94), Background());
    EXPECT_EQ(CentreOf(160, 145), Background());
    EXPECT_TRUE(t.Errors().empty());
}

// Nested groups multiply: the inner image ends at 0.5 * 0.5 = 0.25. Each group's box is as large
// as the canvas and centred on it, so the image offsets still count from the screen's centre.
TEST_F(CanvasDrawing, CanvasGroupsFadeWhatIsBelowThem) {
    SceneObject& half = MakeBox(*canvas, {320, 240});
    half.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    MakeImage(half, {40, 40}, {-80, 0}, kWhite);
    SceneObject& quarter = MakeBox(half, {320, 240});
    quarter.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    MakeImage(quarter, {40, 40}, {80, 0}, kWhite);
    SceneObject& hidden = MakeBox(*canvas, {320, 240});
    hidden.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    MakeImage(hidden, {40, 40}, {0, 0}, kWhite);
    t.Frames(1);

    const SDL_Color back = frontend::Presenter::kBackground;
    auto blended = [back](float alpha) {
        // White laid over the background at `alpha`: a background byte of 51 is 0.2, and at alpha
        // 0.5 it becomes 0.2 * 0.5 + 0.5 = 0.6.
        auto mix = [alpha](Uint8 b) {
            return static_cast<float>(b) / 255.0f * (1.0f - alpha) + alpha;
        };
        return Color{mix(back.r), mix(back.g), mix(back.b), 1.0f};
    };
    // Within one step of 255 of the exact mix: SDL blends in whole bytes.
    auto near = [](SDL_Color got, Color want) {
        // The wanted value is not rounded to a byte, so the bound is 1.5: for 127.5 the bytes 126
        // to 129 pass.
        auto close = [](Uint8 g, float w) { return std::abs(g - w * 255.0f) <= 1.5f; };
        return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
    };
    EXPECT_TRUE(near(target->PixelAt({80.5f, 120.5f}), blended(0.5f)))
        << Text(target->PixelAt({80.5f, 120.5f})) << " for " << Text(blended(0.5f));
    EXPECT_TRUE(near(target->PixelAt({240.5f, 120.5f}), blended(0.25f)))
        << Text(target->PixelAt({240.5f, 120.5f})) << " for " << Text(blended(0.25f));
    // At alpha 0 nothing may be mixed in, so this pixel is compared without a tolerance.
    EXPECT_EQ(CentreOf(160, 120), Background());
}

// The red image covers columns 90-189 and the blue one 130-229, so they overlap in 130-189. The
// white child is placed from its parent's centre at 140, which puts it in columns 90-109, clear of
// the blue.
TEST_F(CanvasDrawing, LaterSiblingsAndChildrenCoverWhatCameBefore) {
    engine::Image& first = MakeImage(*canvas, {100, 100}, {-20, 0}, kRed);
    MakeImage(*canvas, {100, 100}, {20, 0}, kBlue);
    MakeImage(first.GetSceneObject(), {20, 20}, {-40, 0}, kWhite);  // on its parent, left
    t.Frames(1);

    EXPECT_EQ(CentreOf(160, 120), Text(kBlue));  // where the two overlap
    EXPECT_EQ(CentreOf(120, 120), Text(kRed));
    EXPECT_EQ(CentreOf(200, 120), Text(kBlue));
    EXPECT_EQ(CentreOf(100, 120), Text(kWhite));
}

TEST_F(CanvasDrawing, InactiveObjectsDisabledImagesAndFlattenedObjectsAreNotDrawn) {
    MakeImage(*canvas, {40, 40}, {-100, 0}, kRed).GetSceneObject().SetActive(false);
    MakeImage(*canvas, {40, 40}, {0, 0}, kRed).SetEnabled(false);
    SceneObject& flat = MakeBox(*canvas, {40, 40}, {100, 0});
    // The scale is set on the parent, so the image below it inherits a height of 40 * 0 = 0
    // although its own size is normal.
    flat.GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    MakeImage(flat, {40, 40}, {0, 0}, kRed);
    t.Frames(1);

    // Drawn starts x1 at 0 and any drawn pixel raises it to at least 1, so 0 proves an untouched
    // image.
    EXPECT_EQ(Drawn().x1, 0) << "something was drawn";
}

TEST_F(CanvasDrawing, LaterCanvasesInSortingOrderDrawOverEarlierOnes) {
    SceneObject& front = MakeCanvas("Front");
    // The fixture's canvas keeps its default order, and the test relies on that being below 5.
    front.GetComponent<engine::Canvas>()->SetSortingOrder(5);
    MakeImage(front, {50, 50}, {0, 0}, kBlue);
    MakeImage(*canvas, {100, 100}, {0, 0}, kRed);  // made later, sorted behind
    t.Frames(1);

    EXPECT_EQ(CentreOf(160, 120), Text(kBlue));
    EXPECT_EQ(CentreOf(120, 120), Text(kRed));
}

TEST_F(CanvasDrawing, ATextIsDrawnInsideItsRectangleInItsColour) {
    engine::Text& text = MakeText(*canvas, {200, 60}, "Level 12");
    text.SetColor(kWhite);
    t.Frames(1);

    // The rectangle spans columns 60-259 and rows 90-149; the text starts at its upper left.
    const Region drawn = Drawn();
    // Four bounds keep every drawn pixel inside the rectangle; the two after them ask for pixels
    // near its left and upper edges, which a centred text would miss.
    EXPECT_GE(drawn.x0, 60);
    EXPECT_LE(drawn.x1, 260);
    EXPECT_GE(drawn.y0, 90);
    EXPECT_LE(drawn.y1, 150);
    EXPECT_LT(drawn.x0, 70);
    EXPECT_GT(drawn.y1, 140);
    EXPECT_GT(Count(&Whitish), 50);
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(CanvasDrawing, AlignmentPlacesTheLinesInTheRectangle) {
    engine::Text& text = MakeText(*canvas, {300, 200}, "OK");
    text.SetAlignment(engine::TextAlignment::MiddleCenter);
    t.Frames(1);
    Region drawn = Drawn();
    EXPECT_NEAR((drawn.x0 + drawn.x1) * 0.5f, 160.0f, 3.0f);
    // The height gets the wider tolerance because the visible letters need not sit exactly in the
    // middle of their line's height.
    EXPECT_NEAR((drawn.y0 + drawn.y1) * 0.5f, 120.0f, 5.0f);

    text.SetAlignment(engine::TextAlignment::LowerRight);
    // Until another frame runs, the image still shows the text in its earlier place.
    t.Frames(1);
    drawn = Drawn();
    EXPECT_GT(drawn.x1, 300);  // the rectangle's right edge is at 310
    EXPECT_LE(drawn.x1, 310);
    EXPECT_LT(drawn.y0, 30);  // its bottom at 20
    EXPECT_GE(drawn.y0, 20);
}

TEST_F(CanvasDrawing, ColourTagsColourTheirSpans) {
    // The mark-up that Colorize builds, nested once.
    MakeText(*canvas, {300, 60}, "ab <color=#FF0000>RED<color=#0000FF>BLUE</color></color>")
        .SetColor(kWhite);
    t.Frames(1);

    // These are low minimums, since the exact number of pixels depends on the shapes of the font's
    // letters and their soft edges match no colour.
    EXPECT_GT(Count(&Reddish), 30);
    EXPECT_GT(Count(&Bluish), 30);
    EXPECT_GT(Count(&Whitish), 10);
}

TEST_F(CanvasDrawing, ATextFadesWithItsCanvasGroupAndIsRenderedOnlyWhenItChanges) {
    engine::Text& text = MakeText(*canvas, {300, 60}, "Coins 250");
    t.Frames(1);
    const int opaque = Count(&Whitish);
    ASSERT_GT(opaque, 20);

    // The group sits on the text's own object, so this also shows that a group fades its own
    // object and not just those below it.
    text.GetSceneObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    t.Frames(1);
    EXPECT_EQ(Count(&Whitish), 0);  // the brightest pixels are now half way to the background
    // The rectangle begins at column 10. An empty image would give x0 = 320, so this check also
    // fails if the text vanished.
    EXPECT_LT(Drawn().x0, 20);      // still drawn
}

TEST_F(CanvasDrawing, ARealFontBreaksLongTextsForNarrowRectangles) {
    // At size 20 the fixed metrics make every character 10 wide, so ten characters fit in 100
    // whatever they are; the real font's capital W is nearly twice that and its i far less.
    engine::Text& wide = MakeText(*canvas, {100, 60}, "WWWWWWWWWW");
    engine::Text& narrow = MakeText(*canvas, {100, 60}, "iiiiiiiiii");
    wide.SetFontSize(20);
    narrow.SetFontSize(20);
    // No frame is needed: the line count is asked for directly. The ten W's contain no space, so
    // the break has to fall inside the word.
    EXPECT_GT(wide.LineCount(), 1u);
    EXPECT_EQ(narrow.LineCount(), 1u);
}

TEST_F(CanvasDrawing, ACameraModeCanvasShowsThroughItsCameraOverTheScene) {
    auto& camera = t.world.CreateSceneObject("Camera").AddComponent<engine::Camera>();
    camera.SetIsMain(true);
    auto& box = t.world.CreateSceneObject("Box").AddComponent<engine::BoxRenderer>();
    box.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    box.SetSize({20.0f, 20.0f, 1.0f});
    box.SetColor(kRed);
    // Turns off the fixture's overlay canvas, leaving the camera canvas as the one in play.
    canvas->SetActive(false);
    SceneObject& cameraCanvas = MakeCanvas("CameraCanvas");
    auto& mode = *cameraCanvas.GetComponent<engine::Canvas>();
    mode.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    mode.SetWorldCamera(&camera);
    // At distance 10 the canvas lies between the camera and the box at 20, so the image has to
    // cover the scene.
    mode.SetPlaneDistance(10.0f);
    // The canvas fills the view at any distance, so canvas units stay screen pixels.
    MakeImage(cameraCanvas, {60, 40}, {50, 0}, kBlue);
    t.Frames(1);

    EXPECT_EQ(CentreOf(210, 120), Text(kBlue));
    // The image spans columns 180-239 and rows 100-139. These samples lie one pixel in from its
    // corners, which leaves room for rounding when the canvas is projected through the camera.
    EXPECT_EQ(CentreOf(181, 101), Text(kBlue));
    EXPECT_EQ(CentreOf(238, 138), Text(kBlue));
    EXPECT_NE(CentreOf(179, 120), Text(kBlue));
    EXPECT_NE(CentreOf(241, 120), Text(kBlue));
    EXPECT_TRUE(Reddish(target->PixelAt({100.5f, 120.5f})));  // the scene, around the image
}

// Writes a picture of two pixels, red on the left and blue on the right.
void WriteRedBlue(const fs::path& file) {
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on every platform, so the
    // array below can be copied in as it stands. With a single row, padding at the end of rows
    // plays no part.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    // A failure here leaves this helper but not the test that called it.
    ASSERT_NE(picture, nullptr);
    const Uint8 bytes[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    std::copy(bytes, bytes + 8, static_cast<Uint8*>(picture->pixels));
    // EXPECT rather than ASSERT, so that the surface is freed even when saving fails.
    EXPECT_EQ(IMG_SavePNG(picture, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(picture);
}

TEST_F(CanvasDrawing, AnImageShowsItsSpritesPictureTintedByItsColour) {
    testing_support::TempFolder folder;
    WriteRedBlue(folder.Path() / "two.png");
    engine::Sprite& sprite = MakeSprite(folder, "two.png");
    MakeImage(*canvas, {100, 50}, {0, 0}, kWhite).SetSprite(&sprite);
    MakeImage(*canvas, {100, 50}, {0, 80}, {1.0f, 1.0f, 1.0f, 1.0f}).SetSprite(&sprite);
    // The tint multiplies each channel: red (1, 0, 0) times cyan (0, 1, 1) is black, while blue
    // (0, 0, 1) stays as it is. The picture's two pixels meet at column 160, and the samples at
    // 120 and 200 keep well away from that seam.
    MakeImage(*canvas, {100, 50}, {0, -80}, {0.0f, 1.0f, 1.0f, 1.0f}).SetSprite(&sprite);
    t.Frames(2);

    EXPECT_EQ(CentreOf(120, 120), Text(kRed));
    EXPECT_EQ(CentreOf(200, 120), Text(kBlue));
    EXPECT_EQ(CentreOf(200, 200), Text(kBlue));
    // Cyan takes the red away: black where the picture is red, blue stays blue.
    EXPECT_EQ(CentreOf(120, 40), "0,0,0");
    EXPECT_EQ(CentreOf(200, 40), Text(kBlue));
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(CanvasDrawing, AMissingOrOutsidePictureIsReportedOnceAndDrawnAsItsColour) {
    testing_support::TempFolder folder;
    engine::Sprite& missing = MakeSprite(folder, "missing.png");
    // No file is written under either name, so the differing second message shows that this one is
    // refused for its path.
    engine::Sprite& outside = MakeSprite(folder, "../secret.png");
    MakeImage(*canvas, {40, 40}, {-60, 0}, kRed).SetSprite(&missing);
    MakeImage(*canvas, {40, 40}, {60, 0}, kBlue).SetSprite(&outside);
    t.Frames(3);

    EXPECT_EQ(CentreOf(100, 120), Text(kRed));
    EXPECT_EQ(CentreOf(220, 120), Text(kBlue));
    // Two errors after three frames mean one for each sprite; reporting on every frame would give
    // six.
    ASSERT_EQ(t.Errors().size(), 2u);
    EXPECT_NE(t.Errors()[0].find("missing.png"), std::string::npos) << t.Errors()[0];
    EXPECT_EQ(t.Errors()[1],
              "the picture ../secret.png is not drawn: picture files are named inside the "
              "content folder");
}

TEST_F(CanvasDrawing, ThroughTheRendererAloneTheCanvasLooksTheSame) {
    testing_support::TempFolder folder;
    WriteRedBlue(folder.Path() / "two.png");
    engine::Sprite& sprite = MakeSprite(folder, "two.png");
    MakeImage(*canvas, {300, 220}, {0, 0}, {0.2f, 0.3f, 0.4f, 1.0f});
    MakeImage(*canvas, {100, 60}, {-80, 50}, {1.0f, 1.0f, 1.0f, 0.5f});
    MakeImage(*canvas, {100, 60}, {80, 50}, {1.0f, 1.0f, 0.0f, 1.0f}).SetSprite(&sprite);
    engine::Image& turned = MakeImage(*canvas, {60, 60}, {80, -50}, kBlue);
    turned.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    MakeText(*canvas, {200, 40}, "Tap <color=#FF0000>here</color>");
    // In order: the half-transparent image, the tinted sprite's red half, its blue half that
    // yellow turns black, the middle of the turned image, and two spots of the panel behind them.
    const Vector2 points[] = {{80, 170}, {220, 170}, {260, 170}, {240, 70}, {20, 20}, {160, 40}};

    t.Frames(1);
    // Both runs draw into the same target, so the first run's colours and counts must be saved
    // before the second frame replaces them.
    std::vector<SDL_Color> direct;
    for (const Vector2& p : points) direct.push_back(target->PixelAt(p));
    const int white = Count(&Whitish);
    const int red = Count(&Reddish);

    frontend_test::RendererOnly window(*target);
    t.world.GetModule<frontend::Presenter>().SetTarget(&window);
    t.Frames(1);
    for (std::size_t i = 0; i < std::size(points); ++i) {
        const SDL_Color through = target->PixelAt(points[i]);
        // SDL's blending rounds a little differently; colours agree within a step or two.
        EXPECT_NEAR(through.r, direct[i].r, 2) << i;
        EXPECT_NEAR(through.g, direct[i].g, 2) << i;
        EXPECT_NEAR(through.b, direct[i].b, 2) << i;
    }
    // Ten percent plus 2: a count of 205 may differ by 22, and the 2 keeps some room when the
    // count is below ten.
    EXPECT_NEAR(Count(&Whitish), white, white / 10 + 2);
    EXPECT_NEAR(Count(&Reddish), red, red / 10 + 2);
    EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
