#pragma once

#include <SDL.h>

#include <array>

#include "frontend/RenderTarget.h"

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

/// A picture that quads show: its pixels in memory (SDL_PIXELFORMAT_ARGB8888), and the texture
/// made from them through the target's renderer the first time a quad needs one. Whoever holds
/// the picture owns both, and destroys the texture before its renderer goes.
struct QuadPicture {
    SDL_Surface* pixels = nullptr;
    SDL_Texture* texture = nullptr;
    bool textureFailed = false;

    /// The texture, made on first use; nullptr when SDL cannot make it.
    SDL_Texture* Texture(SDL_Renderer& renderer);
    /// Destroys the texture and frees the pixels.
    void Free();
};

/// Draws a quad blended over what is drawn: filled with `color` when `picture` is nullptr, else
/// showing the whole picture tinted by `color` (its channels multiply the picture's). An upright
/// quad is drawn as whole pixels (ScreenQuad::PixelRect): on a target drawn in software into
/// memory straight into its pixels (PixelBlending.h), otherwise through SDL's rectangle calls;
/// with `keepPictureSize` it is drawn at the picture's own size when that is within a pixel of
/// the quad's, so the picture is copied pixel for pixel (crisp text). Any other quad is drawn
/// as two triangles through SDL_RenderGeometry. False when SDL reports a failure.
bool DrawQuad(RenderTarget& target, const ScreenQuad& quad, QuadPicture* picture, SDL_Color color,
              bool keepPictureSize = false);

/// The most columns DrawPictureColumns takes.
inline constexpr int kMaxPictureColumns = 32;

/// Draws a picture over a band of `columns` quads side by side (1 to kMaxPictureColumns),
/// tinted and blended as DrawQuad does: `lower` and `upper` hold columns + 1 points each, on
/// the target in pixels with rows from the top, along the picture's lower and upper edge from
/// its left to its right end. Where the band is a plane seen in perspective, points projected
/// one by one keep the picture straight, where two triangles would bend it along their shared
/// edge. False when SDL reports a failure.
bool DrawPictureColumns(RenderTarget& target, QuadPicture& picture, const SDL_FPoint* lower,
                        const SDL_FPoint* upper, int columns, SDL_Color color);

}  // namespace frontend
