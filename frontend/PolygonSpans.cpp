#include "frontend/PolygonSpans.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace frontend {

namespace {

// The first pixel index whose centre is at or after `coordinate`, clamped to [0, limit]; the
// comparison as floats keeps a far-off coordinate from overflowing the conversion.
int FirstCentreAtOrAfter(float coordinate, int limit) {
    const float index = std::ceil(coordinate - 0.5f);
    if (!(index > 0.0f)) return 0;
    if (index >= static_cast<float>(limit)) return limit;
    return static_cast<int>(index);
}

}  // namespace

void AppendPolygonSpans(const SDL_FPoint* points, std::size_t count, int width, int height,
                        std::vector<SDL_Rect>& spans) {
    if (count < 3) return;
    float top = points[0].y;
    float bottom = points[0].y;
    for (std::size_t i = 1; i < count; ++i) {
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    const int firstRow = FirstCentreAtOrAfter(top, height);
    const int endRow = FirstCentreAtOrAfter(bottom, height);
    for (int row = firstRow; row < endRow; ++row) {
        const float centre = static_cast<float>(row) + 0.5f;
        float left = std::numeric_limits<float>::infinity();
        float right = -std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < count; ++i) {
            // Each edge from its upper end, whichever polygon it belongs to, so a shared edge
            // gives both polygons the same crossing, bit for bit.
            SDL_FPoint upper = points[i];
            SDL_FPoint lower = points[(i + 1) % count];
            if (lower.y < upper.y) std::swap(upper, lower);
            // Half open, so a corner on the row's centre line counts once.
            if (!(centre >= upper.y && centre < lower.y)) continue;
            const float x =
                upper.x + (centre - upper.y) * (lower.x - upper.x) / (lower.y - upper.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left < right)) continue;
        const int firstColumn = FirstCentreAtOrAfter(left, width);
        const int endColumn = FirstCentreAtOrAfter(right, width);
        if (endColumn > firstColumn)
            spans.push_back({firstColumn, row, endColumn - firstColumn, 1});
    }
}

void FillSpans(SDL_Surface& surface, const std::vector<SDL_Rect>& spans, SDL_Color color,
               bool blend) {
    auto* pixels = static_cast<Uint8*>(surface.pixels);
    if (!blend) {
        const Uint32 value = SDL_MapRGBA(surface.format, color.r, color.g, color.b, color.a);
        for (const SDL_Rect& span : spans) {
            auto* row = reinterpret_cast<Uint32*>(pixels + span.y * surface.pitch) + span.x;
            std::fill_n(row, span.w, value);
        }
        return;
    }
    const Uint32 alpha = color.a;
    const Uint32 keep = 255 - alpha;
    // Rounded to the nearest, as x / 255 for x in [0, 255 × 255].
    auto mix = [alpha, keep](Uint32 source, Uint32 target) {
        return static_cast<Uint8>((source * alpha + target * keep + 127) / 255);
    };
    for (const SDL_Rect& span : spans) {
        auto* row = reinterpret_cast<Uint32*>(pixels + span.y * surface.pitch) + span.x;
        for (int i = 0; i < span.w; ++i) {
            Uint8 r = 0;
            Uint8 g = 0;
            Uint8 b = 0;
            Uint8 a = 0;
            SDL_GetRGBA(row[i], surface.format, &r, &g, &b, &a);
            row[i] = SDL_MapRGBA(surface.format, mix(color.r, r), mix(color.g, g), mix(color.b, b),
                                 static_cast<Uint8>(alpha + (a * keep + 127) / 255));
        }
    }
}

}  // namespace frontend
