#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

/// A UI text: a graphic that draws its text in its colour at its font size, broken into lines
/// for its rectangle's width (TextLayout gives the rules), measured with the World's font
/// metrics (Fonts), and placed in the rectangle by its alignment. Colour mark-up in the text
/// (TextMarkup.h) takes no room. The layout is worked out when read and kept until the text, the
/// font size, the width or the metrics change.
class Text : public Graphic {
public:
    /// UTF-8.
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// In canvas units; 36 by default.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    /// Where the lines sit in the rectangle; UpperLeft by default.
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

    /// The number of rendered lines (0 for an empty text).
    std::size_t LineCount() const;
    /// The byte index into GetText() of the first character of rendered line `line`, which
    /// must be below LineCount().
    std::size_t LineFirstCharacter(std::size_t line) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    const std::vector<std::size_t>& Lines() const;

    std::string text_;
    float fontSize_ = 36.0f;
    TextAlignment alignment_ = TextAlignment::UpperLeft;

    // The layout and what it was worked out for.
    mutable std::vector<std::size_t> lineStarts_;
    mutable std::string laidOutText_;
    mutable float laidOutSize_ = -1.0f;
    mutable float laidOutWidth_ = -1.0f;
    mutable uint64_t laidOutMetrics_ = 0;
    mutable bool laidOut_ = false;
};

}  // namespace engine
