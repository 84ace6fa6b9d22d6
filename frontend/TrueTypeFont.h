#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>

namespace frontend {

/// The font the game's texts are drawn in: DejaVu Sans from Debian's fonts-dejavu-core.
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// One font file opened through SDL_ttf at a size in pixels, with no kerning and light
/// subpixel hinting, so that a run of text is as wide as the sum of its characters' advances
/// and scales with the size (the text layout measures character by character). Holds its own
/// reference on SDL_ttf's initialisation, so fonts may be opened and closed in any order.
class TrueTypeFont {
public:
    /// Opens `file` at `pixelSize` (at least 1), or returns nullptr with `error` set.
    static std::unique_ptr<TrueTypeFont> Open(const std::filesystem::path& file, int pixelSize,
                                              std::string& error);
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;
    ~TrueTypeFont();

    /// The SDL_ttf font; owned by this object.
    TTF_Font& Get() const { return *font_; }
    int PixelSize() const { return pixelSize_; }
    /// Changes the size (at least 1; SDL_ttf then drops the glyphs it had rendered). False, with
    /// the size unchanged, when SDL_ttf refuses it.
    bool SetPixelSize(int pixelSize);

private:
    TrueTypeFont(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}

    TTF_Font* font_;
    int pixelSize_;
};

}  // namespace frontend
