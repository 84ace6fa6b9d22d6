/*
 * Opens a font file and owns both the handle and one count of SDL_ttf's initialisation. Each
 * successful TTF_Init is paired with one TTF_Quit, either after a failed open or in the
 * destructor.
 */
#include "frontend/TrueTypeFont.h"

namespace frontend {

std::unique_ptr<TrueTypeFont> TrueTypeFont::Open(const std::filesystem::path& file, int pixelSize,
                                                 std::string& error) {
    if (pixelSize < 1) {
        error = "font size " + std::to_string(pixelSize) + " has no pixels";
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    // SDL_ttf sizes are points at 72 dots per inch: one point is one pixel.
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr) {
        error = "cannot open the font " + file.string() + ": " + TTF_GetError();
        TTF_Quit();
        return nullptr;
    }
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    return std::unique_ptr<TrueTypeFont>(new TrueTypeFont(font, pixelSize));
}

bool TrueTypeFont::SetPixelSize(int pixelSize) {
    if (pixelSize == pixelSize_) return true;
    // pixelSize_ changes only once SDL_ttf has accepted the size, so it keeps matching the font.
    if (pixelSize < 1 || TTF_SetFontSize(font_, pixelSize) != 0) return false;
    pixelSize_ = pixelSize;
    return true;
}

TrueTypeFont::~TrueTypeFont() {
    // Closed while SDL_ttf is still up, since TTF_Quit may drop the last count.
    TTF_CloseFont(font_);
    TTF_Quit();
}

}  // namespace frontend
