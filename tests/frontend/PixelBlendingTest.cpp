// Blending straight into an image's pixels: every pixel of a row gets the exact mix, rounded to
// the nearest, whichever way the row is processed (four at a time, or one by one at its end).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "frontend/PixelBlending.h"

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface Make(int w, int h, Uint32 format) {
    // The depth of 32 bits fits both formats used here and lets At and Put treat a pixel as one
    // Uint32.
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
}

SDL_Color At(const SDL_Surface& s, int x, int y) {
    // The pitch is in bytes, so the row is found on a byte pointer first; x then counts whole
    // pixels on the Uint32 pointer.
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    SDL_Color c;
    // Unpacking through the surface's own format gives the same channel order for RGBA32 and
    // ARGB8888, so expectations need not know the layout.
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], s.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

void Put(SDL_Surface& s, int x, int y, SDL_Color c) {
    auto* row = static_cast<Uint8*>(s.pixels) + y * s.pitch;
    reinterpret_cast<Uint32*>(row)[x] = SDL_MapRGBA(s.format, c.r, c.g, c.b, c.a);
}

int Mix(int source, int target, int alpha) {
    // Dividing by 255.0 keeps the fraction for rounding: Mix(100, 7, 128) is 13689 / 255 = 53.68,
    // so 54, where integer division would give 53. A multiple of 1/255 cannot fall exactly on a
    // half, so there are no ties to settle.
    return static_cast<int>(std::lround((source * alpha + target * (255 - alpha)) / 255.0));
}

std::string Text(SDL_Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

TEST(PixelBlending, ARectangleGetsTheExactMixAtEveryAlphaAndOnlyInsideIt) {
    // 7 columns: the fast path takes 4, the rest go one by one.
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
        const Surface surface = Make(9, 1, format);
        // An int counter is needed: a Uint8 would wrap from 255 to 0 and the loop would not end.
        for (int alpha = 0; alpha <= 255; ++alpha) {
            // Blending changes the row in place, so it is painted afresh for each alpha. The reds
            // run from 0 to 8 * 30 = 240 and fit a byte.
            for (int x = 0; x < 9; ++x)
                Put(*surface, x, 0, {static_cast<Uint8>(x * 30), 200, 7, 128});
            const SDL_Color color{250, 3, 100, static_cast<Uint8>(alpha)};
            frontend::BlendRect(*surface, {1, 0, 7, 5}, color);  // runs past the bottom
            for (int x = 0; x < 9; ++x) {
                const SDL_Color before{static_cast<Uint8>(x * 30), 200, 7, 128};
                SDL_Color want = before;
                // The rectangle covers columns 1 to 7; columns 0 and 8 are there to catch a write
                // past either side.
                if (x >= 1 && x < 8 && alpha > 0) {
                    // Alpha is mixed towards 255, not towards the colour's own alpha: over 128, a
                    // colour of alpha 128 leaves 48896 / 255 = 191.75, so 192.
                    want = {static_cast<Uint8>(Mix(250, before.r, alpha)),
                            static_cast<Uint8>(Mix(3, 200, alpha)),
                            static_cast<Uint8>(Mix(100, 7, alpha)),
                            static_cast<Uint8>(Mix(255, 128, alpha))};
                }
                ASSERT_EQ(Text(At(*surface, x, 0)), Text(want))
                    << "alpha " << alpha << " column " << x;
            }
        }
    }
}

TEST(PixelBlending, APictureIsTintedStretchedByNearestPixelAndSkipsItsClearPixels) {
    const Surface target = Make(4, 2, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) Put(*target, x, y, {10, 20, 30, 255});
    }
    // Two pixels: opaque white, and clear.
    const Surface picture = Make(2, 1, SDL_PIXELFORMAT_ARGB8888);
    Put(*picture, 0, 0, {255, 255, 255, 255});
    // The clear pixel is red underneath, so using its colour despite alpha 0 would show in the
    // target.
    Put(*picture, 1, 0, {255, 0, 0, 0});
    // Two picture columns stretch over four: target columns 0 and 1 take the white pixel, 2 and 3
    // the clear one, and both rows repeat the single picture row. White times the tint gives the
    // tint itself.
    frontend::BlendPicture(*target, {0, 0, 4, 2}, *picture, {255, 128, 0, 255});
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(Text(At(*target, 0, y)), "255,128,0,255");
        EXPECT_EQ(Text(At(*target, 1, y)), "255,128,0,255");
        EXPECT_EQ(Text(At(*target, 2, y)), "10,20,30,255");
        EXPECT_EQ(Text(At(*target, 3, y)), "10,20,30,255");
    }
}

}  // namespace
