#pragma once

#include <SDL.h>

namespace frontend {

/// True when a surface's pixels can be written by the functions below: 32 bits a pixel, 8 bits
/// a channel, no run-length encoding.
bool DirectlyWritable(const SDL_Surface& surface);

/// Blends `color` over the pixels of `rect` (clipped to the surface) as SDL's blend mode does:
/// colour × alpha + pixel × (1 − alpha), and alpha + pixel alpha × (1 − alpha); an opaque
/// colour replaces the pixels. One pass in whole bytes, far cheaper than SDL's software blended
/// fill for most formats. The surface must be DirectlyWritable.
void BlendRect(SDL_Surface& surface, SDL_Rect rect, SDL_Color color);

/// Blends `picture` (SDL_PIXELFORMAT_ARGB8888, as SDL_ttf renders and SpriteTextures keeps
/// pictures), stretched over `rect` by nearest pixel and tinted by `color` (each channel, alpha
/// included, multiplies the picture's), over the pixels of `rect` clipped to the surface, by
/// the same rule as BlendRect. Fully transparent picture pixels cost one test each, so text
/// runs, mostly transparent, are cheap. The surface must be DirectlyWritable.
void BlendPicture(SDL_Surface& surface, SDL_Rect rect, const SDL_Surface& picture, SDL_Color color);

}  // namespace frontend
