#include "core/Extensions/TransformExtensions.h"

#include <stdexcept>
#include <string>

#include "engine/World.h"

namespace {

template <float engine::Vector3::*Axis>
void SetAxis(engine::Transform& transform, float value) {
    engine::Vector3 position = transform.Position();
    position.*Axis = value;
    transform.SetPosition(position);
}

}  // namespace

void TransformExtensions::SetX(engine::Transform& t, float value) {
    SetAxis<&engine::Vector3::x>(t, value);
}
void TransformExtensions::SetY(engine::Transform& t, float value) {
    SetAxis<&engine::Vector3::y>(t, value);
}
void TransformExtensions::SetZ(engine::Transform& t, float value) {
    SetAxis<&engine::Vector3::z>(t, value);
}
float TransformExtensions::GetX(const engine::Transform& t) { return t.Position().x; }
float TransformExtensions::GetY(const engine::Transform& t) { return t.Position().y; }
float TransformExtensions::GetZ(const engine::Transform& t) { return t.Position().z; }
void TransformExtensions::AddX(engine::Transform& t, float delta) { SetX(t, GetX(t) + delta); }
void TransformExtensions::AddY(engine::Transform& t, float delta) { SetY(t, GetY(t) + delta); }
void TransformExtensions::AddZ(engine::Transform& t, float delta) { SetZ(t, GetZ(t) + delta); }

std::vector<engine::Transform*>& TransformExtensions::GetAllDescendants(
    const engine::Transform& transform, std::vector<engine::Transform*>& list) {
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        engine::Transform& child = transform.GetChild(i);
        list.push_back(&child);
        GetAllDescendants(child, list);
    }
    return list;
}

std::vector<engine::Transform*> TransformExtensions::GetAllDescendants(
    const engine::Transform& transform) {
    std::vector<engine::Transform*> list;
    GetAllDescendants(transform, list);
    return list;
}

engine::Transform& TransformExtensions::GetRandomDescendant(const engine::Transform& transform) {
    const std::vector<engine::Transform*> descendants = GetAllDescendants(transform);
    engine::World& world = transform.GetWorld();
    world.GetLog().Info(std::to_string(descendants.size()));
    if (descendants.empty()) {
        throw std::out_of_range("GetRandomDescendant: " + transform.GetSceneObject().Name() +
                                " has no descendants");
    }
    const int index = world.GetRandom().Range(0, static_cast<int>(descendants.size()));
    return *descendants[static_cast<std::size_t>(index)];
}
