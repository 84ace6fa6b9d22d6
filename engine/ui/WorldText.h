#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

/// A text placed in the game world rather than on a canvas: drawn at its transform, facing
/// along it, in its colour at its font size (world units).
class WorldText final : public Component {
public:
    /// UTF-8.
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// White by default.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// In world units; 1 by default.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::string text_;
    Color color_ = Color::White();
    float fontSize_ = 1.0f;
};

}  // namespace engine
