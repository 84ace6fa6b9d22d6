#pragma once

#include "engine/SceneObject.h"

/// Helpers on components, called with the component first.
class ComponentExtensions {
public:
    /// The first component of type T on the component's scene object, added when there is none.
    template <class T>
    static T& GetOrAddComponent(const engine::Component& component) {
        return component.GetSceneObject().GetOrAddComponent<T>();
    }
    /// Does nothing: a component is not destroyed through this helper.
    static void Destroy(const engine::Component& /*component*/) {}
};
