#pragma once

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class Canvas;
class RectTransform;

/// Something a canvas draws (an image, a text): a colour, and whether pointers hit it. It
/// needs a RectTransform on its object, and an object draws at most one graphic; a graphic
/// without a rectangle, or a second one on an object, logs an error when it wakes and is then
/// neither drawn nor hit. Graphics are drawn and hit in their canvas's hierarchy order.
/// Subclasses that override Awake or OnDestroy call the base version.
class Graphic : public Component {
public:
    /// The colour the graphic is tinted with; white by default.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// True when pointers hit the graphic (and so reach the handlers on it and above it);
    /// true by default.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    /// The object's RectTransform, or nullptr when it has a plain transform.
    RectTransform* GetRectTransform() const;
    /// The root canvas that draws this graphic, or nullptr.
    Canvas* GetCanvas() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    Graphic() = default;
    void Awake() override;
    void OnDestroy() override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
