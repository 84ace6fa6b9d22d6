#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

/// An object of the scene (or of a template): a name, a layer, an active flag, a transform and
/// components. Made by World::CreateSceneObject, CreateTemplate or Instantiate.
class SceneObject final : public Object {
public:
    Transform& GetTransform() const { return *transform_; }

    int32_t Layer() const { return layer_; }
    void SetLayer(int32_t layer) { layer_ = layer; }

    /// The object's own active flag.
    bool ActiveSelf() const { return activeSelf_; }
    /// Active and every ancestor active, and part of the scene (templates never are).
    bool ActiveInHierarchy() const;
    /// Changes the own flag; components are enabled or disabled as the hierarchy's state
    /// changes (see Component).
    void SetActive(bool active);

    /// True for template objects, which are only copied and never run.
    bool IsTemplate() const { return isTemplate_; }
    /// True once Destroy was asked for; the object still exists until the end of the frame.
    bool IsBeingDestroyed() const { return destroyRequested_; }

    /// Adds a component of type T and runs its lifecycle as Component describes.
    template <class T>
    T& AddComponent();

    /// The first component of type T (in the order added), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    /// The first component of type T on this object or its descendants (depth first).
    template <class T>
    T* GetComponentInChildren() const;

    const std::vector<Component*>& Components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    // Attaches without any lifecycle call; used by AddComponent and by template copies.
    Component& AttachComponent(std::unique_ptr<Component> component, Component::Factory factory);
    void StartLifecycle(Component& component);
    template <class T>
    static Component& MakeComponent(SceneObject& object) {
        return object.AttachComponent(std::make_unique<T>(), &MakeComponent<T>);
    }

    Transform* transform_ = nullptr;
    std::vector<Component*> components_;  // [0] is the transform
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool isTemplate_ = false;
    bool destroyRequested_ = false;
    // Set while World::DestroySceneObjectNow runs the handlers of this object's hierarchy: its
    // place in the hierarchy is then fixed (see Transform::SetParent).
    bool tearingDown_ = false;
    bool keepAcrossScenes_ = false;
};

template <class T>
T& SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    auto& component = static_cast<T&>(MakeComponent<T>(*this));
    StartLifecycle(component);
    return component;
}

}  // namespace engine

#include "engine/Transform.h"

namespace engine {

template <class T>
T* SceneObject::GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (std::size_t i = 0; i < transform_->ChildCount(); ++i) {
        if (T* found = transform_->GetChild(i).GetSceneObject().GetComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
