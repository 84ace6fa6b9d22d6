#pragma once

#include "core/Logging/LogHelper.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace Trelk::Systems::Utility {

/// Base of a component type T with one live instance: the first created registers, later
/// ones destroy their scene object (at the end of the frame). T is the derived type itself.
template <class T>
class Singleton : public engine::Component {
public:
    /// When true, the scene object survives the loading of another scene.
    bool keepAcrossScenes = false;

    /// The live instance, found in the scene when none is registered; nullptr when the scene
    /// holds none. Never creates an object.
    static T* Instance() {
        if (!instance) {
            engine::World* world = engine::World::Current();
            instance = world != nullptr ? world->template FindObjectOfType<T>() : nullptr;
        }
        return instance.Get();
    }

    void VisitFields(engine::FieldVisitor& visitor) override {
        engine::Component::VisitFields(visitor);
        visitor.Field("keepAcrossScenes", keepAcrossScenes);
    }

protected:
    /// Creation handler; subclasses that override it call it before their own steps.
    void Awake() override {
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() != static_cast<T*>(this)) {
            LogHelper::LogWarning("Destroying this instance because I found another.", "", 0);
            GetWorld().Destroy(GetSceneObject());
        }
        if (keepAcrossScenes) GetWorld().KeepAcrossScenes(GetSceneObject());
    }

    /// Destruction handler: clears the registration whichever instance goes; the next
    /// Instance call searches the scene again.
    void OnDestroy() final { instance = nullptr; }

private:
    // One per closed type T. Cleared by every destruction, so it never outlives its World.
    static inline engine::Ref<T> instance;
};

}  // namespace Trelk::Systems::Utility
