#pragma once

#include <type_traits>

#include "core/Logging/ActionExtensions.h"
#include "engine/Asset.h"
#include "engine/CallbackList.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"

/// An asset through which components that never meet in the scene share one object: a setter
/// publishes into it, readers read thisReference. Main thread only.
///
/// T is an engine object type: the asset holds a weak reference, so a destroyed object reads as
/// empty and the asset never keeps it alive.
template <class T>
class ScriptableReference : public engine::Asset {
    static_assert(std::is_base_of_v<engine::Object, T>, "a reference asset holds an engine object");

public:
    /// The referenced object; empty until something sets it. Writing it directly notifies no
    /// one (the level spawner relies on that).
    engine::Ref<T> thisReference;
    /// Raised after SetReference has stored the new object; run-time only.
    engine::CallbackList<> onValueChanged;
    /// Raised by SetReference while thisReference still holds the previous object; run-time
    /// only.
    engine::CallbackList<> onBeforeChange;

    /// Notifies onBeforeChange, stores `value` (nullptr clears), then notifies onValueChanged.
    /// There is no equality test: storing the same object again notifies both lists again.
    void SetReference(T* value) {
        ActionExtensions::SafeInvoke(onBeforeChange);
        thisReference = value;
        ActionExtensions::SafeInvoke(onValueChanged);
    }

    void VisitFields(engine::FieldVisitor& visitor) override {
        engine::Asset::VisitFields(visitor);
        visitor.Field("thisReference", thisReference);
    }
};
