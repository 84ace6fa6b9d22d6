#pragma once

// Helpers that build UI objects for the tests of the UI layer.
#include <string>

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

inline engine::RectTransform& RectOf(engine::SceneObject& object) {
    return static_cast<engine::RectTransform&>(object.GetTransform());
}

/// A root overlay canvas covering the World's screen.
inline engine::SceneObject& MakeCanvas(engine::World& world, const std::string& name = "Canvas") {
    engine::SceneObject& object = world.CreateSceneObject<engine::RectTransform>(name);
    object.AddComponent<engine::Canvas>();
    return object;
}

/// A UI object of `size` centred on its parent's centre, offset by `offset`.
inline engine::SceneObject& MakeBox(engine::World& world, const std::string& name,
                                    engine::SceneObject& parent, engine::Vector2 size,
                                    engine::Vector2 offset = {}) {
    engine::SceneObject& object =
        world.CreateSceneObject<engine::RectTransform>(name, &parent.GetTransform());
    RectOf(object).SetSizeDelta(size);
    RectOf(object).SetAnchoredPosition(offset);
    return object;
}

/// A UI object stretched over its whole parent.
inline engine::SceneObject& MakeStretched(engine::World& world, const std::string& name,
                                          engine::SceneObject& parent) {
    engine::SceneObject& object = MakeBox(world, name, parent, {0, 0});
    RectOf(object).SetAnchorMin({0, 0});
    RectOf(object).SetAnchorMax({1, 1});
    return object;
}

}  // namespace ui_test
