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

    /// Number of layers: a layer is 0 to kLayerCount - 1.
    static constexpr int32_t kLayerCount = 32;
    /// The object's layer (physics ray casts select colliders by layer); 0 by default.
    int32_t Layer() const { return layer_; }
    /// A layer outside 0 to 31 is refused with an error line; the object keeps its layer.
    void SetLayer(int32_t layer);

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

    /// Adds a component of type T and runs its lifecycle as Component describes. The components
    /// T requires (see RequiresComponents) are added first when the object lacks them.
    template <class T>
    T& AddComponent();
    /// The first component of type T, added when there is none.
    template <class T>
    T& GetOrAddComponent() {
        if (T* existing = GetComponent<T>()) return *existing;
        return AddComponent<T>();
    }

    /// The first component of type T (in the order added), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    /// Every component of type T, in the order added.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    /// The first component of type T on this object or its descendants, in hierarchy order
    /// (depth first, parents before children). Objects inactive in the hierarchy are searched
    /// only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every component of type T on this object and its descendants, in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// The first component of type T on this object or its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o != nullptr; o = o->ParentObject()) {
            if (!includeInactive && !o->ActiveInHierarchy()) continue;
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    /// Every component of type T on this object and its ancestors, nearest first.
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const SceneObject* o = this; o != nullptr; o = o->ParentObject()) {
            if (includeInactive || o->ActiveInHierarchy()) o->AppendComponents(out);
        }
        return out;
    }

    const std::vector<Component*>& Components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    const SceneObject* ParentObject() const;
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    // Attaches without any lifecycle call; used by AddComponent and by template copies.
    Component& AttachComponent(std::unique_ptr<Component> component, Component::Factory factory);
    void StartLifecycle(Component& component);
    template <class T>
    static Component& MakeComponent(SceneObject& object) {
        Component& c = object.AttachComponent(std::make_unique<T>(), &MakeComponent<T>);
        c.hasUpdate_ = HasOwnUpdate<T>();
        return c;
    }
    // False only when T plainly keeps Component's empty Update; an override this context
    // cannot see (private or protected in T or a base) counts as one.
    template <class T>
    static constexpr bool HasOwnUpdate() {
        if constexpr (requires { &T::Update; }) {
            return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        } else {
            return true;
        }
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

/// Lists the components a component type needs on its object. A type declares
/// `using Required = RequiresComponents<Image, CanvasGroup>;` and AddComponent adds each missing
/// one, in the listed order, before it adds the type itself.
template <class... Ts>
struct RequiresComponents {
    static void AddMissing(SceneObject& object) { (object.GetOrAddComponent<Ts>(), ...); }
};

template <class T>
T& SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    if constexpr (requires { typename T::Required; }) T::Required::AddMissing(*this);
    auto& component = static_cast<T&>(MakeComponent<T>(*this));
    StartLifecycle(component);
    return component;
}

}  // namespace engine

#include "engine/Transform.h"

namespace engine {

inline const SceneObject* SceneObject::ParentObject() const {
    const Transform* parent = transform_->Parent();
    return parent != nullptr ? &parent->GetSceneObject() : nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (std::size_t i = 0; i < transform_->ChildCount(); ++i) {
        const SceneObject& child = transform_->GetChild(i).GetSceneObject();
        if (T* found = child.GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    // An inactive object hides its whole subtree, since its children are inactive too.
    if (!includeInactive && !ActiveInHierarchy()) return;
    AppendComponents(out);
    for (std::size_t i = 0; i < transform_->ChildCount(); ++i) {
        transform_->GetChild(i).GetSceneObject().CollectInChildren(out, includeInactive);
    }
}

}  // namespace engine
