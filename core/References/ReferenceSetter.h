#pragma once

#include <string>
#include <type_traits>

#include "core/Logging/LogHelper.h"
#include "core/References/ScriptableReference.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

/// Publishes the component of type T on its own scene object into a reference asset each time
/// it is enabled. Disabling or destroying it clears nothing: the asset keeps pointing at the
/// object, and of several setters the one enabled last wins.
template <class T>
class ReferenceSetter : public engine::Component {
    static_assert(std::is_base_of_v<engine::Component, T>, "a setter publishes a component");

public:
    /// The asset to publish into (serialized, hidden from the editor's view; set on the
    /// component).
    engine::Ref<ScriptableReference<T>> _reference;

    /// The asset to publish into, or nullptr when none is set.
    virtual ScriptableReference<T>* Reference() const { return _reference.Get(); }
    /// Replaces the asset; takes effect at the next enable.
    virtual void SetReference(ScriptableReference<T>* reference) { _reference = reference; }

    void VisitFields(engine::FieldVisitor& visitor) override {
        engine::Component::VisitFields(visitor);
        visitor.Field("_reference", _reference);
    }

protected:
    /// Publishes the object's component of type T (for a transform, the object's own
    /// transform); an object without one publishes an empty reference, with both
    /// notifications.
    void OnEnable() override {
        ScriptableReference<T>* reference = Reference();
        if (reference == nullptr) {
            // A set-up fault of the scene: there is nowhere to publish, and publishing into some
            // other asset would mislead its readers, so the setter reports it and does nothing.
            LogHelper::LogError("ReferenceSetter on '" + GetSceneObject().Name() +
                                    "' has no reference asset to publish into",
                                "", 0);
            return;
        }
        // GetComponent<Transform> finds the object's own transform, which is always first.
        reference->SetReference(GetSceneObject().template GetComponent<T>());
    }
};
