/*
 * Draws flat or pictured quads, choosing the cheapest route that fits. DrawQuad sends upright
 * quads to DrawUpright, which writes into the target's memory where it can and otherwise uses
 * SDL's rectangle calls; turned quads and the bands of DrawPictureColumns go to DrawTriangles.
 * Both renderer routes share the texture that QuadPicture makes lazily from its pixels, so each
 * sets the texture's modulation before drawing. Results are true when nothing needed drawing.
 */
#include "frontend/ScreenQuad.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frontend/PixelBlending.h"

namespace frontend {

namespace {

// How far corners may stray from an upright rectangle, in pixels, and still count as one.
constexpr float kUprightTolerance = 0.01f;

bool Near(float a, float b) { return std::fabs(a - b) <= kUprightTolerance; }

// Halves round away from zero: 10.5 becomes 11 and -10.5 becomes -11.
int Round(float value) { return static_cast<int>(std::lround(value)); }

// The target's pixels when they may be written straight, after what the renderer still holds
// queued (the clear, earlier passes) has landed; nullptr otherwise.
SDL_Surface* WritablePixels(RenderTarget& target, bool& failed) {
    SDL_Surface* pixels = target.SoftwarePixels();
    if (pixels == nullptr || !DirectlyWritable(*pixels)) return nullptr;
    // A failed flush is only recorded: the pixels are still returned and drawn into, and the
    // caller reports the failure afterwards.
    failed = failed || SDL_RenderFlush(&target.Renderer()) != 0;
    return pixels;
}

bool DrawUpright(RenderTarget& target, SDL_Rect rect, QuadPicture* picture, SDL_Color color,
                 bool keepPictureSize) {
    // Scaling by a single pixel would blur or drop a row or column. A picture 100 wide on a
    // rectangle 101 wide is drawn 100 wide, with the left and top edges unmoved. Both sides must
    // be within one pixel, or the rectangle keeps its size.
    if (picture != nullptr && keepPictureSize && std::abs(picture->pixels->w - rect.w) <= 1 &&
        std::abs(picture->pixels->h - rect.h) <= 1) {
        rect.w = picture->pixels->w;
        rect.h = picture->pixels->h;
    }
    // An empty rectangle counts as drawn, not as a failure.
    if (rect.w <= 0 || rect.h <= 0) return true;
    bool failed = false;
    if (SDL_Surface* pixels = WritablePixels(target, failed)) {
        if (picture == nullptr) {
            BlendRect(*pixels, rect, color);
        } else {
            BlendPicture(*pixels, rect, *picture->pixels, color);
        }
        return !failed;
    }
    SDL_Renderer& renderer = target.Renderer();
    if (picture == nullptr) {
        // Opaque fills replace the pixels, which is the same and cheaper.
        return SDL_SetRenderDrawBlendMode(
                   &renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND) == 0 &&
               SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a) == 0 &&
               SDL_RenderFillRect(&renderer, &rect) == 0;
    }
    // The modulation stays on the texture between draws, and quads sharing a picture may differ in
    // tint, so it is set every time.
    SDL_Texture* texture = picture->Texture(renderer);
    return texture != nullptr && SDL_SetTextureColorMod(texture, color.r, color.g, color.b) == 0 &&
           SDL_SetTextureAlphaMod(texture, color.a) == 0 &&
           SDL_RenderCopy(&renderer, texture, nullptr, &rect) == 0;
}

// Triangles through SDL_RenderGeometry, textured when `picture` is set.
bool DrawTriangles(RenderTarget& target, QuadPicture* picture, const SDL_Vertex* vertices,
                   int vertexCount, const int* indices, int indexCount) {
    SDL_Renderer& renderer = target.Renderer();
    SDL_Texture* texture = nullptr;
    if (picture != nullptr) {
        // An earlier upright draw may have left its tint on this same texture, which would
        // multiply with the vertices' colour.
        texture = picture->Texture(renderer);
        // The vertices' colour tints the texture; its own modulation stays neutral.
        if (texture == nullptr || SDL_SetTextureColorMod(texture, 255, 255, 255) != 0 ||
            SDL_SetTextureAlphaMod(texture, 255) != 0) {
            return false;
        }
    } else if (SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND) != 0) {
        // Untextured geometry takes the renderer's blend mode; without blending SDL ignores
        // the vertices' alpha.
        return false;
    }
    return SDL_RenderGeometry(&renderer, texture, vertices, vertexCount, indices, indexCount) == 0;
}

}  // namespace

// The first four tests find the sides vertical and horizontal; the last two reject mirrored quads,
// whose left and right or top and bottom are swapped. Equal coordinates pass, so a quad of no
// width or height is upright and DrawUpright then skips it.
bool ScreenQuad::Upright() const {
    const SDL_FPoint& lowerLeft = corners[0];
    const SDL_FPoint& upperLeft = corners[1];
    const SDL_FPoint& upperRight = corners[2];
    const SDL_FPoint& lowerRight = corners[3];
    return Near(lowerLeft.x, upperLeft.x) && Near(upperRight.x, lowerRight.x) &&
           Near(upperLeft.y, upperRight.y) && Near(lowerLeft.y, lowerRight.y) &&
           lowerLeft.x <= lowerRight.x && upperLeft.y <= lowerLeft.y;
}

// The size comes from the rounded edges, not from rounding the width. Edges at 10.4 and 20.6 give
// left 10 and width 11, and a neighbour starting at 20.6 begins at column 21, just where this one
// ends.
SDL_Rect ScreenQuad::PixelRect() const {
    const int left = Round(corners[1].x);
    const int top = Round(corners[1].y);
    return {left, top, Round(corners[3].x) - left, Round(corners[3].y) - top};
}

SDL_Texture* QuadPicture::Texture(SDL_Renderer& renderer) {
    // After a failure this returns nullptr without trying again until textureFailed is cleared. A
    // texture already made is returned whatever renderer is passed, so it must be destroyed before
    // another renderer is used.
    if (texture != nullptr || textureFailed || pixels == nullptr) return texture;
    texture = SDL_CreateTextureFromSurface(&renderer, pixels);
    if (texture == nullptr) {
        textureFailed = true;  // SDL_GetError tells why, for the pass that reports it
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Resetting the fields makes a second call harmless and leaves the picture empty.
void QuadPicture::Free() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (pixels != nullptr) SDL_FreeSurface(pixels);
    texture = nullptr;
    pixels = nullptr;
    textureFailed = false;
}

bool DrawQuad(RenderTarget& target, const ScreenQuad& quad, QuadPicture* picture, SDL_Color color,
              bool keepPictureSize) {
    if (color.a == 0) return true;
    // A picture without pixels is treated as none, so the quad is filled with the plain colour.
    if (picture != nullptr && picture->pixels == nullptr) picture = nullptr;
    if (quad.Upright()) {
        return DrawUpright(target, quad.PixelRect(), picture, color, keepPictureSize);
    }
    // Texture coordinates: v runs down the picture, from its upper edge.
    constexpr std::array<SDL_FPoint, 4> kPictureCorners{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
    std::array<SDL_Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {quad.corners[i], color, kPictureCorners[i]};
    }
    // Two triangles sharing the diagonal from lower left to upper right.
    constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    return DrawTriangles(target, picture, vertices.data(), 4, kIndices, 6);
}

bool DrawPictureColumns(RenderTarget& target, QuadPicture& picture, const SDL_FPoint* lower,
                        const SDL_FPoint* upper, int columns, SDL_Color color) {
    if (color.a == 0 || columns < 1 || picture.pixels == nullptr) return true;
    // The arrays below are sized for kMaxPictureColumns, so a larger count is cut and the points
    // beyond it are not read.
    columns = std::min(columns, kMaxPictureColumns);
    std::array<SDL_Vertex, 2 * (kMaxPictureColumns + 1)> vertices;
    std::array<int, 6 * kMaxPictureColumns> indices;
    for (int i = 0; i <= columns; ++i) {
        // With 4 columns the point pairs fall at u = 0, 0.25, 0.5, 0.75 and 1. Neighbouring
        // columns share a pair, hence columns + 1 of them.
        const float u = static_cast<float>(i) / static_cast<float>(columns);
        vertices[2 * i] = {lower[i], color, {u, 1.0f}};
        vertices[2 * i + 1] = {upper[i], color, {u, 0.0f}};
    }
    for (int i = 0; i < columns; ++i) {
        const int corner = 2 * i;  // lower left; +1 upper left, +2 lower right, +3 upper right
        // Column 1 starts at vertex 2 and gives the triangles 2, 3, 5 and 2, 5, 4.
        const int quad[6] = {corner, corner + 1, corner + 3, corner, corner + 3, corner + 2};
        std::copy(quad, quad + 6, indices.begin() + 6 * i);
    }
    return DrawTriangles(target, &picture, vertices.data(), 2 * (columns + 1), indices.data(),
                         6 * columns);
}

}  // namespace frontend
