/*
 * Pairs one 32-bit surface with the software renderer that draws into it. Create builds both or
 * neither, and Present flushes the queued drawing into the surface. PixelAt and SavePng read the
 * surface directly, so they are sure to show a frame only after its Present.
 */
#include "frontend/SurfaceTarget.h"

#include <SDL_image.h>

#include <cmath>

namespace frontend {

std::unique_ptr<SurfaceTarget> SurfaceTarget::Create(int width, int height, std::string& error) {
    if (width < 1 || height < 1) {
        error =
            "image size " + std::to_string(width) + "x" + std::to_string(height) + " has no pixels";
        return nullptr;
    }
    // Four bytes per pixel in R, G, B, A order in memory, the layout PNG files keep.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = std::string("cannot make a ") + std::to_string(width) + "x" +
                std::to_string(height) + " image: " + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        // Nothing else owns the surface yet.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SurfaceTarget>(new SurfaceTarget(surface, renderer));
}

SurfaceTarget::~SurfaceTarget() {
    // The renderer goes first, because it still refers to the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SurfaceTarget::Present() { SDL_RenderPresent(renderer_); }

SDL_Color SurfaceTarget::PixelAt(engine::Vector2 screenPoint) const {
    // Rounded down, not towards zero: -0.5 becomes -1 and is refused, where a plain cast would
    // give pixel 0. The test below is negated so that NaN is refused too.
    const float column = std::floor(screenPoint.x);
    const float rowFromBottom = std::floor(screenPoint.y);
    // Compared as floats first, so a point far outside cannot overflow the conversion.
    if (!(column >= 0.0f && column < static_cast<float>(surface_->w) && rowFromBottom >= 0.0f &&
          rowFromBottom < static_cast<float>(surface_->h))) {
        return {0, 0, 0, 0};
    }
    const int x = static_cast<int>(column);
    // Surface rows run from the top: in an image 100 high, row 0 from the bottom is y 99.
    const int y = surface_->h - 1 - static_cast<int>(rowFromBottom);
    // Rows are stepped by pitch, in bytes, which may exceed four times the width.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* pixel = row + x * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool SurfaceTarget::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace frontend
