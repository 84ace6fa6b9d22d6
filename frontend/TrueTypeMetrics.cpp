/*
 * Answers questions about character widths and line heights by scaling measurements taken at one
 * reference size. Open loads the font at that size, the constructor reads the line skip, and
 * ReferenceAdvance measures characters on demand. The font must stay at kReferenceSize, or the
 * scaling would be off.
 */
#include "frontend/TrueTypeMetrics.h"

namespace frontend {

std::unique_ptr<TrueTypeMetrics> TrueTypeMetrics::Open(const std::filesystem::path& file,
                                                       std::string& error) {
    std::unique_ptr<TrueTypeFont> font = TrueTypeFont::Open(file, kReferenceSize, error);
    if (font == nullptr) return nullptr;
    return std::unique_ptr<TrueTypeMetrics>(new TrueTypeMetrics(std::move(font)));
}

TrueTypeMetrics::TrueTypeMetrics(std::unique_ptr<TrueTypeFont> font)
    : font_(std::move(font)), lineSkip_(static_cast<float>(TTF_FontLineSkip(&font_->Get()))) {
    // Negative rather than 0, because 0 is a valid stored advance.
    advances_.fill(-1.0f);
}

float TrueTypeMetrics::ReferenceAdvance(char32_t character) const {
    if (character < kCachedCharacters && advances_[character] >= 0.0f) {
        return advances_[character];
    }
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    // A character outside the font's range, or a failed lookup, takes no room rather than
    // an arbitrary one.
    if (TTF_GlyphMetrics32(&font_->Get(), character, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        advance = 0;
    }
    const float value = static_cast<float>(advance);
    // A failed lookup is stored as 0 as well, so it is not repeated.
    if (character < kCachedCharacters) advances_[character] = value;
    return value;
}

float TrueTypeMetrics::Advance(char32_t character, float fontSize) const {
    // An advance of 256 at the reference size 512 gives 256 * 16 / 512 = 8 at font size 16.
    return ReferenceAdvance(character) * fontSize / static_cast<float>(kReferenceSize);
}

float TrueTypeMetrics::LineHeight(float fontSize) const {
    return lineSkip_ * fontSize / static_cast<float>(kReferenceSize);
}

}  // namespace frontend
