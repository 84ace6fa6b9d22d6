#pragma once

#include <string>

namespace engine {
class SceneObject;
}

/// Helpers on scene objects, called with the object first. Destroying is the engine's deferred
/// destroy: the objects go at the end of the current frame, so child indices stay valid while a
/// helper walks them.
class SceneObjectExtensions {
public:
    /// Destroys the object.
    static void Destroy(engine::SceneObject& object);
    /// Destroys the scene object of each child, in child order.
    static void DestroyChildren(engine::SceneObject& object);
    /// Destroys the scene object of each child, from the last child down to the first.
    static void DestroyChildrenFromLast(engine::SceneObject& object);
    /// With n the child count taken once: for i from 0 while i is below the current child
    /// count, moves child i to a random sibling position in [0, n), drawn from the object's
    /// World.
    static void ShuffleChildren(engine::SceneObject& object);
    /// The names from the outermost ancestor down to the object, joined by " -> ".
    static std::string GetHierarchyPath(const engine::SceneObject& object);
};
