#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/FontMetrics.h"
#include "frontend/TrueTypeFont.h"

namespace frontend {

/// The engine's font metrics measured from a real font: each character's advance and the line
/// height, read once at a large reference size and scaled linearly to the size asked for, which
/// is how the text drawing's fonts (TrueTypeFont: no kerning, subpixel positions) lay out their
/// runs. Install it with engine::Fonts::SetMetrics so the engine's text layout uses it.
/// Main thread only.
class TrueTypeMetrics final : public engine::FontMetrics {
public:
    /// The size the font is measured at, in pixels.
    static constexpr int kReferenceSize = 512;

    /// Metrics of the font in `file`, or nullptr with `error` set when it cannot be opened.
    static std::unique_ptr<TrueTypeMetrics> Open(const std::filesystem::path& file,
                                                 std::string& error);

    /// A character the font lacks advances as the box it is drawn as does; one SDL_ttf cannot
    /// measure at all takes no room.
    float Advance(char32_t character, float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    // Characters below this have their reference advance kept after the first lookup.
    static constexpr char32_t kCachedCharacters = 0x250;

    explicit TrueTypeMetrics(std::unique_ptr<TrueTypeFont> font);
    float ReferenceAdvance(char32_t character) const;

    std::unique_ptr<TrueTypeFont> font_;
    float lineSkip_;
    mutable std::array<float, kCachedCharacters> advances_;  // negative: not looked up yet
};

}  // namespace frontend
