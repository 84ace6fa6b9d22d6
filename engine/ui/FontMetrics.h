#pragma once

namespace engine {

/// How wide characters are and how tall lines are in a font, in canvas units, for a font size
/// in the same units. Text layout measures through it: a fixed metric in headless runs and
/// tests (FixedFontMetrics), the real font's once the front end sets it (Fonts).
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    /// The horizontal advance of one character (a Unicode code point).
    virtual float Advance(char32_t character, float fontSize) const = 0;
    /// The distance from one line's baseline to the next.
    virtual float LineHeight(float fontSize) const = 0;
};

/// Every character equally wide: the advance and the line height are fixed fractions of the
/// font size (by default half of it, and 1.2 times it), so tests can count widths exactly.
class FixedFontMetrics final : public FontMetrics {
public:
    explicit FixedFontMetrics(float advancePerSize = 0.5f, float lineHeightPerSize = 1.2f)
        : advancePerSize_(advancePerSize), lineHeightPerSize_(lineHeightPerSize) {}
    float Advance(char32_t, float fontSize) const override { return fontSize * advancePerSize_; }
    float LineHeight(float fontSize) const override { return fontSize * lineHeightPerSize_; }

private:
    float advancePerSize_;
    float lineHeightPerSize_;
};

}  // namespace engine
