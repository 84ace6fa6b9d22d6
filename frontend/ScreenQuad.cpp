#include "frontend/ScreenQuad.h"

#include <cmath>
#include <cstdlib>

namespace frontend {

namespace {

// How far corners may stray from an upright rectangle, in pixels, and still count as one.
constexpr float kUprightTolerance = 0.01f;

bool Near(float a, float b) { return std::fabs(a - b) <= kUprightTolerance; }

int Round(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

bool ScreenQuad::Upright() const {
    const SDL_FPoint& lowerLeft = corners[0];
    const SDL_FPoint& upperLeft = corners[1];
    const SDL_FPoint& upperRight = corners[2];
    const SDL_FPoint& lowerRight = corners[3];
    return Near(lowerLeft.x, upperLeft.x) && Near(upperRight.x, lowerRight.x) &&
           Near(upperLeft.y, upperRight.y) && Near(lowerLeft.y, lowerRight.y) &&
           lowerLeft.x <= lowerRight.x && upperLeft.y <= lowerLeft.y;
}

SDL_Rect ScreenQuad::PixelRect() const {
    const int left = Round(corners[1].x);
    const int top = Round(corners[1].y);
    return {left, top, Round(corners[3].x) - left, Round(corners[3].y) - top};
}

bool DrawQuad(SDL_Renderer& renderer, const ScreenQuad& quad, SDL_Texture* texture, SDL_Color color,
              bool keepTextureSize) {
    if (color.a == 0) return true;
    if (quad.Upright()) {
        SDL_Rect rect = quad.PixelRect();
        if (texture == nullptr) {
            if (rect.w <= 0 || rect.h <= 0) return true;
            // Opaque fills replace the pixels, which is the same and cheaper.
            return SDL_SetRenderDrawBlendMode(
                       &renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND) == 0 &&
                   SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a) == 0 &&
                   SDL_RenderFillRect(&renderer, &rect) == 0;
        }
        if (keepTextureSize) {
            int width = 0;
            int height = 0;
            if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0 &&
                std::abs(width - rect.w) <= 1 && std::abs(height - rect.h) <= 1) {
                rect.w = width;
                rect.h = height;
            }
        }
        if (rect.w <= 0 || rect.h <= 0) return true;
        return SDL_SetTextureColorMod(texture, color.r, color.g, color.b) == 0 &&
               SDL_SetTextureAlphaMod(texture, color.a) == 0 &&
               SDL_RenderCopy(&renderer, texture, nullptr, &rect) == 0;
    }
    // Texture coordinates: v runs down the picture, from its upper edge.
    constexpr std::array<SDL_FPoint, 4> kTextureCorners{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
    std::array<SDL_Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {quad.corners[i], color, kTextureCorners[i]};
    }
    constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (texture != nullptr) {
        // The vertices' colour tints the texture; its own modulation stays neutral.
        if (SDL_SetTextureColorMod(texture, 255, 255, 255) != 0 ||
            SDL_SetTextureAlphaMod(texture, 255) != 0) {
            return false;
        }
    } else if (SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND) != 0) {
        // Untextured geometry takes the renderer's blend mode; without blending SDL ignores
        // the vertices' alpha.
        return false;
    }
    return SDL_RenderGeometry(&renderer, texture, vertices.data(), 4, kIndices, 6) == 0;
}

}  // namespace frontend
