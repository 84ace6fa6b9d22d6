#pragma once

#include <vector>

namespace engine {
class Transform;
}

/// Helpers on transforms, called with the transform first. Coordinates are of the world
/// position, in world units.
class TransformExtensions {
public:
    /// The world position with one coordinate replaced.
    static void SetX(engine::Transform& transform, float value);
    static void SetY(engine::Transform& transform, float value);
    static void SetZ(engine::Transform& transform, float value);
    /// One coordinate of the world position.
    static float GetX(const engine::Transform& transform);
    static float GetY(const engine::Transform& transform);
    static float GetZ(const engine::Transform& transform);
    /// The world position with `delta` added to one coordinate.
    static void AddX(engine::Transform& transform, float delta);
    static void AddY(engine::Transform& transform, float delta);
    static void AddZ(engine::Transform& transform, float delta);

    /// Appends every descendant to `list`, depth first, parents before their children, and
    /// returns `list`.
    static std::vector<engine::Transform*>& GetAllDescendants(
        const engine::Transform& transform, std::vector<engine::Transform*>& list);
    /// Every descendant in a new list, depth first, parents before their children.
    static std::vector<engine::Transform*> GetAllDescendants(const engine::Transform& transform);
    /// Writes the descendant count to the engine's log as a plain line (the decimal number
    /// alone), then returns a descendant picked by one draw of the World's random source. A
    /// transform without descendants has none to give: std::out_of_range.
    static engine::Transform& GetRandomDescendant(const engine::Transform& transform);
};
