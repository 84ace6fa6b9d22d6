/*
 * Creates UI objects under a given parent and places them by anchors, so the layout follows the
 * parent's size. Box, Stretched and Band differ only in how they set the rect; Fill and Label add
 * what is seen. Each object is created with a RectTransform, which the cast in Rect relies on.
 */
#include "app/Content/UiBuilder.h"

namespace app {

engine::SceneObject& UiBuilder::Box(const std::string& name, engine::SceneObject& parent,
                                    engine::Vector2 anchor, engine::Vector2 size,
                                    engine::Vector2 offset) {
    engine::SceneObject& object =
        world_.CreateSceneObject<engine::RectTransform>(name, &parent.GetTransform());
    engine::RectTransform& rect = Rect(object);
    // Equal anchors fix the size whatever the parent's. With the pivot there too, an anchor of {1,
    // 0.5} and an offset of {-40, 0} put the box's right edge 40 units inside the parent's.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

engine::SceneObject& UiBuilder::Stretched(const std::string& name, engine::SceneObject& parent,
                                          float inset) {
    engine::SceneObject& object =
        world_.CreateSceneObject<engine::RectTransform>(name, &parent.GetTransform());
    engine::RectTransform& rect = Rect(object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // With stretched anchors the size is relative to the parent: an inset of 10 gives -20, so a
    // 400-wide parent holds a 380-wide box.
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    return object;
}

engine::SceneObject& UiBuilder::Band(const std::string& name, engine::SceneObject& parent, bool top,
                                     float height) {
    engine::SceneObject& object =
        world_.CreateSceneObject<engine::RectTransform>(name, &parent.GetTransform());
    engine::RectTransform& rect = Rect(object);
    const float y = top ? 1.0f : 0.0f;
    rect.SetAnchorMin({0, y});
    rect.SetAnchorMax({1, y});
    // The pivot on the same edge keeps the band inside its parent, growing down from the top or up
    // from the bottom.
    rect.SetPivot({0.5f, y});
    rect.SetSizeDelta({0, height});
    return object;
}

engine::Image& UiBuilder::Fill(engine::SceneObject& object, engine::Color color,
                               bool catchesTouches) {
    // Filling an object again recolours its image instead of adding a second one.
    engine::Image& image = object.GetOrAddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

engine::Text& UiBuilder::Label(const std::string& name, engine::SceneObject& parent,
                               const std::string& text, float fontSize, engine::Color color,
                               engine::TextAlignment alignment) {
    // The text gets a child object of its own, so `parent` can carry an image as well.
    engine::SceneObject& object = Stretched(name, parent);
    engine::Text& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);  // a label never hides the button or area under it
    return label;
}

}  // namespace app
