#pragma once

#include <type_traits>

#include "core/Pools/ObjectPool.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

/// A pool of components: an item's scene object is the component's own.
template <class T>
class ComponentPool : public ObjectPool<T> {
    static_assert(std::is_base_of_v<engine::Component, T>, "a component pool holds components");

protected:
    engine::SceneObject* GetSceneObject(T& item) override { return &item.GetSceneObject(); }
};
