#pragma once

#include <string>

#include "engine/World.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAlignment.h"

namespace app {

/// Builds the UI objects of the game's screens: boxes placed by anchors in their parent,
/// coloured panels and labels. Sizes and positions are in canvas units (see CanvasScaler).
class UiBuilder {
public:
    explicit UiBuilder(engine::World& world) : world_(world) {}

    static engine::RectTransform& Rect(engine::SceneObject& object) {
        return static_cast<engine::RectTransform&>(object.GetTransform());
    }

    /// A box anchored at `anchor` of its parent (0..1 per axis; the box's own pivot sits
    /// there too), `size` big, moved by `offset`.
    engine::SceneObject& Box(const std::string& name, engine::SceneObject& parent,
                             engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 offset = {});
    /// A box stretched over its parent, inset by `inset` on every side.
    engine::SceneObject& Stretched(const std::string& name, engine::SceneObject& parent,
                                   float inset = 0.0f);
    /// A box stretched across its parent's width at the top (or bottom), `height` tall.
    engine::SceneObject& Band(const std::string& name, engine::SceneObject& parent, bool top,
                              float height);

    /// Gives `object` a plain image of `color`; `catchesTouches` makes it a raycast target.
    engine::Image& Fill(engine::SceneObject& object, engine::Color color,
                        bool catchesTouches = false);
    /// A text over the whole of `parent`, in `color`, at `fontSize`.
    engine::Text& Label(const std::string& name, engine::SceneObject& parent,
                        const std::string& text, float fontSize, engine::Color color,
                        engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);

private:
    engine::World& world_;
};

}  // namespace app
