#include "frontend/PixelBlending.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace frontend {

namespace {

// x / 255 rounded to the nearest, for x in [0, 255 × 255].
inline uint32_t Div255(uint32_t x) { return (x + 127) / 255; }

// Blends a pixel `source` over `pixel` at `alpha` in [0, 255], every channel by the same rule:
// (source × alpha + pixel × (255 − alpha)) / 255, rounded. Alpha blends by it too when the
// source's alpha is 255, which gives SDL's alpha + pixel alpha × (1 − alpha). Two channels at
// a time in the lanes of one word, so the channels' order never matters.
inline uint32_t Blend(uint32_t pixel, uint32_t source, uint32_t alpha) {
    constexpr uint32_t kLanes = 0x00FF00FF;
    const uint32_t keep = 255 - alpha;
    uint32_t low = (source & kLanes) * alpha + (pixel & kLanes) * keep + 0x00800080;
    uint32_t high = (source >> 8 & kLanes) * alpha + (pixel >> 8 & kLanes) * keep + 0x00800080;
    // (t + t / 256) / 256 with t = x + 128 divides by 255 exactly rounded for x up to 255 × 255.
    low = (low + (low >> 8 & kLanes)) >> 8 & kLanes;
    high = (high + (high >> 8 & kLanes)) & ~kLanes;
    return low | high;
}

// The channel positions of a target surface.
struct Layout {
    uint32_t r, g, b, a;  // shifts

    explicit Layout(const SDL_PixelFormat& f)
        : r(f.Rshift), g(f.Gshift), b(f.Bshift), a(f.Ashift) {}
    uint32_t Pack(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) const {
        return red << r | green << g | blue << b | alpha << a;
    }
};

// Blends `source` at `alpha` (below 255) over `count` pixels from `pixel`, as Blend does.
void BlendRow(uint32_t* pixel, int count, uint32_t source, uint32_t alpha) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in a 16-bit lane: the same arithmetic as Blend, so
    // the result does not depend on where a pixel falls.
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - alpha));
    const __m128i bias = _mm_set1_epi16(0x80);
    const __m128i sourceTerm = _mm_add_epi16(
        _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(source)), zero),
                        _mm_set1_epi16(static_cast<short>(alpha))),
        bias);
    auto divide = [](__m128i t) {
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel + x));
        const __m128i low =
            _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), sourceTerm);
        const __m128i high =
            _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), sourceTerm);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel + x),
                         _mm_packus_epi16(divide(low), divide(high)));
    }
#endif
    for (; x < count; ++x) pixel[x] = Blend(pixel[x], source, alpha);
}

uint32_t* Row(SDL_Surface& surface, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch);
}

// `rect` cut to the surface; false when nothing is left.
bool Clip(const SDL_Surface& surface, SDL_Rect rect, SDL_Rect& clipped) {
    const SDL_Rect bounds{0, 0, surface.w, surface.h};
    return SDL_IntersectRect(&rect, &bounds, &clipped) == SDL_TRUE;
}

}  // namespace

bool DirectlyWritable(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    return f.BytesPerPixel == 4 && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0 && f.Aloss == 0 &&
           (surface.flags & SDL_RLEACCEL) == 0;
}

void BlendRect(SDL_Surface& surface, SDL_Rect rect, SDL_Color color) {
    SDL_Rect area;
    if (color.a == 0 || !Clip(surface, rect, area)) return;
    const uint32_t source = Layout(*surface.format).Pack(color.r, color.g, color.b, 255);
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* pixel = Row(surface, y) + area.x;
        if (color.a == 255) {
            std::fill_n(pixel, area.w, source);
            continue;
        }
        BlendRow(pixel, area.w, source, color.a);
    }
}

void BlendPicture(SDL_Surface& surface, SDL_Rect rect, const SDL_Surface& picture,
                  SDL_Color color) {
    SDL_Rect area;
    if (color.a == 0 || rect.w <= 0 || rect.h <= 0 || picture.w <= 0 || picture.h <= 0 ||
        !Clip(surface, rect, area)) {
        return;
    }
    const Layout layout(*surface.format);
    const bool stretched = rect.w != picture.w || rect.h != picture.h;
    for (int y = area.y; y < area.y + area.h; ++y) {
        // The picture's row under the centre of this target row, and likewise for columns.
        const int sourceRow = stretched
                                  ? static_cast<int>((static_cast<int64_t>(y - rect.y) * 2 + 1) *
                                                     picture.h / (2 * static_cast<int64_t>(rect.h)))
                                  : y - rect.y;
        const auto* source = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(picture.pixels) + sourceRow * picture.pitch);
        uint32_t* pixel = Row(surface, y);
        for (int x = area.x; x < area.x + area.w; ++x) {
            const int sourceColumn =
                stretched ? static_cast<int>((static_cast<int64_t>(x - rect.x) * 2 + 1) *
                                             picture.w / (2 * static_cast<int64_t>(rect.w)))
                          : x - rect.x;
            const uint32_t p = source[sourceColumn];  // A, R, G, B from the high byte down
            const uint32_t alpha = Div255((p >> 24) * color.a);
            if (alpha == 0) continue;
            const uint32_t source =
                layout.Pack(Div255((p >> 16 & 0xFF) * color.r), Div255((p >> 8 & 0xFF) * color.g),
                            Div255((p & 0xFF) * color.b), 255);
            pixel[x] = Blend(pixel[x], source, alpha);
        }
    }
}

}  // namespace frontend
