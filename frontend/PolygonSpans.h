#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace frontend {

/// Appends the pixel rows a convex polygon covers, one rectangle of height 1 per row, clipped
/// to a `width` x `height` image. `points` are in pixels with rows counted from the top, as SDL
/// counts them. A pixel is covered when its centre lies inside the polygon, or on a left or top
/// edge; so polygons that share an edge cover each pixel along it exactly once, with no gap and
/// no overlap.
void AppendPolygonSpans(const SDL_FPoint* points, std::size_t count, int width, int height,
                        std::vector<SDL_Rect>& spans);

/// Fills pixel rows of a 32-bit surface (spans inside it, as AppendPolygonSpans makes them)
/// with one colour: replacing the pixels, or with `blend` mixing it over them by its alpha as
/// SDL's blend mode does (colour × alpha + pixel × (1 − alpha)). This costs one pass over the
/// covered pixels, where SDL's software triangle filler tests every pixel of each triangle's
/// bounding box and SDL's rectangle filler pays a call per row.
void FillSpans(SDL_Surface& surface, const std::vector<SDL_Rect>& spans, SDL_Color color,
               bool blend);

}  // namespace frontend
