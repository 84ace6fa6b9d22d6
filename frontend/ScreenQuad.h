#pragma once

#include <SDL.h>

#include <array>

namespace frontend {

/// A rectangle as it lands on the target: its four corners in pixels with rows counted from the
/// top (SDL's way), in the order lower left, upper left, upper right, lower right of the
/// rectangle's own axes.
struct ScreenQuad {
    std::array<SDL_FPoint, 4> corners;

    /// True when the quad is an upright rectangle on the target: not turned, not mirrored.
    bool Upright() const;
    /// The quad as whole pixels, each edge rounded to the nearest pixel boundary, so upright
    /// quads that share an edge neither overlap nor leave a gap; meaningful when Upright().
    SDL_Rect PixelRect() const;
};

/// Draws a quad blended over what is drawn: filled with `color` when `texture` is nullptr, else
/// showing the whole texture tinted by `color` (its channels multiply the texture's). An upright
/// quad goes through SDL's rectangle calls, which are exact and fast; with `keepTextureSize` it
/// is drawn at the texture's own size when that is within a pixel of the quad's, so the texture
/// is copied pixel for pixel (crisp text). Any other quad is drawn as two triangles through
/// SDL_RenderGeometry. False when SDL reports a failure.
bool DrawQuad(SDL_Renderer& renderer, const ScreenQuad& quad, SDL_Texture* texture, SDL_Color color,
              bool keepTextureSize = false);

}  // namespace frontend
