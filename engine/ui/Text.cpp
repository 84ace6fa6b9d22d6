/*
 * Breaks text into lines on demand and keeps the line starts until an input of the layout changes.
 * The line queries all go through Lines, so they need no separate layout call.
 */
#include "engine/ui/Text.h"

#include "engine/FieldVisitor.h"
#include "engine/World.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine {

const std::vector<std::size_t>& Text::Lines() const {
    const RectTransform* rect = GetRectTransform();
    const float width = rect != nullptr ? rect->GetRect().width : 0.0f;
    Fonts& fonts = GetWorld().GetModule<Fonts>();
    // The flag forces the first layout even if the inputs equal the initial members. Alignment is
    // not compared, since the line breaking does not take it.
    if (!laidOut_ || laidOutText_ != text_ || laidOutSize_ != fontSize_ || laidOutWidth_ != width ||
        laidOutMetrics_ != fonts.Version()) {
        LayOutLines(text_, fontSize_, width, fonts.Metrics(), lineStarts_);
        laidOutText_ = text_;
        laidOutSize_ = fontSize_;
        laidOutWidth_ = width;
        laidOutMetrics_ = fonts.Version();
        laidOut_ = true;
    }
    return lineStarts_;
}

std::size_t Text::LineCount() const { return Lines().size(); }

// A line index at or past LineCount() makes at() throw std::out_of_range.
std::size_t Text::LineFirstCharacter(std::size_t line) const { return Lines().at(line); }

void Text::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor.Field("text", text_);
    visitor.Field("fontSize", fontSize_);
    visitor.Field("alignment", alignment_);
}

}  // namespace engine
