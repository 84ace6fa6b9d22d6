// Offscreen runs: N frames drawn with no window, the last one written as a PNG file.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/Camera.h"
#include "engine/render/BoxRenderer.h"
#include "frontend/FaceShading.h"
#include "frontend/GameRunner.h"
#include "frontend/Presenter.h"
#include "tests/storage/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

using testing_support::TempFolder;

// Quits the game in its third frame.
struct QuitInThirdFrame : engine::Component {
    int updates = 0;
    void Update() override {
        // The counter goes up before the comparison, so the third call sees 3. Testing for
        // equality rather than "at least" asks the world to quit once, even if more updates were
        // to follow.
        if (++updates == 3) GetWorld().Quit();
    }
};

TEST(OffscreenRun, WritesTheLastFrameAsAPngOfTheScreenSize) {
    TempFolder folder;
    testing_support::TestWorld t;
    t.world.SetScreenSize(90, 160);
    t.world.CreateSceneObject("Camera").AddComponent<engine::Camera>().SetIsMain(true);
    auto& box = t.world.CreateSceneObject("Box").AddComponent<engine::BoxRenderer>();
    // The camera keeps its default place and direction, so a box at x = 0, y = 0 and ten units
    // ahead lands on the image's centre, which is pixel (45, 80) of 90x160.
    box.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    box.SetColor({1.0f, 0.5f, 0.0f, 1.0f});

    frontend::LaunchOptions options;
    options.frames = 5;
    options.screenshot = folder.Path() / "shot.png";
    std::ostringstream errors;
    // A failed run leaves no picture to read, so the test stops here and shows what the run
    // reported.
    ASSERT_EQ(frontend::RunOffscreen(t.world, options, errors), 0) << errors.str();
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(t.world.GetClock().FrameCount(), 5u);
    EXPECT_EQ(t.world.GetModule<frontend::Presenter>().Target(), nullptr);  // detached again

    SDL_Surface* loaded = IMG_Load(options.screenshot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader picks a pixel layout to suit the file. RGBA32 means the bytes R, G, B, A in
    // memory order on either endianness, which is what the byte reads below rely on.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr) << SDL_GetError();
    EXPECT_EQ(image->w, 90);
    EXPECT_EQ(image->h, 160);
    // The box straight ahead fills the middle; the corner holds the background.
    auto pixel = [image](int x, int y) {
        // The pitch counts bytes and may exceed width times 4, so rows are stepped by pitch on a
        // byte pointer. Pixel (45, 80) starts at 80 * pitch + 180.
        const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    // The normal points back along -z: the face of the box that looks at the camera.
    const SDL_Color expected = frontend::ShadedColor(box.GetColor(), {0.0f, 0.0f, -1.0f});
    const SDL_Color middle = pixel(45, 80);
    // SDL_Color has no equality operator, so the four channels are compared as tuples of
    // references.
    EXPECT_EQ(std::tie(middle.r, middle.g, middle.b, middle.a),
              std::tie(expected.r, expected.g, expected.b, expected.a));
    const SDL_Color corner = pixel(0, 0);
    EXPECT_EQ(corner.b, frontend::Presenter::kBackground.b);
    EXPECT_EQ(corner.r, frontend::Presenter::kBackground.r);
    SDL_FreeSurface(image);
}

TEST(OffscreenRun, StopsWhenTheGameQuits) {
    testing_support::TestWorld t;
    t.world.SetScreenSize(16, 16);
    t.world.CreateSceneObject("Quitter").AddComponent<QuitInThirdFrame>();
    frontend::LaunchOptions options;
    options.frames = 100;
    std::ostringstream errors;
    EXPECT_EQ(frontend::RunOffscreen(t.world, options, errors), 0);
    // Quitting early is still a success, and the frame that asked for it counts: 3 frames out of
    // the 100 allowed.
    EXPECT_EQ(t.world.GetClock().FrameCount(), 3u);
}

TEST(OffscreenRun, UnwritableScreenshotFailsWithOneLine) {
    TempFolder folder;
    testing_support::TestWorld t;
    t.world.SetScreenSize(16, 16);
    frontend::LaunchOptions options;
    options.frames = 1;
    // The parent folder is not created by the test, so there is nowhere to write the file.
    options.screenshot = folder.Path() / "missing-folder" / "shot.png";
    std::ostringstream errors;
    EXPECT_EQ(frontend::RunOffscreen(t.world, options, errors), 1);
    const std::string text = errors.str();
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    // The reason after the last colon is left open, since its wording is not this test's concern.
    EXPECT_EQ(text.rfind("offscreen run: cannot write " + options.screenshot.string() + ": ", 0),
              0u)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

TEST(OffscreenRun, ScreenWithNoPixelsFails) {
    testing_support::TestWorld t;
    // One side of zero is enough to leave no pixels, whatever the other side is.
    t.world.SetScreenSize(0, 100);
    frontend::LaunchOptions options;
    options.frames = 1;
    std::ostringstream errors;
    EXPECT_EQ(frontend::RunOffscreen(t.world, options, errors), 1);
    EXPECT_EQ(errors.str(), "offscreen run: image size 0x100 has no pixels\n");
    // The size is refused before the first frame, so the world has not advanced.
    EXPECT_EQ(t.world.GetClock().FrameCount(), 0u);
}

}  // namespace
