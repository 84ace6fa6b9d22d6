#pragma once

#include <utility>

#include "core/Logging/ActionExtensions.h"
#include "core/ReactiveVariables/Variable.h"
#include "engine/FieldVisitor.h"

namespace Trelk::Systems::Core::ReactiveVariables {

/// A variable asset holding one value of type T. Every assignment notifies, also one that
/// leaves the value unchanged; an assignment is a store plus one pass over the listeners.
/// The value is stored before the first listener runs, so it stays changed if one fails.
template <class T>
class ReactiveVariable : public Variable {
public:
    /// The value ResetToDefault restores (serialized).
    T defaultValue{};

    /// Assigns defaultValue through SetValue, so listeners hear of it even when unchanged.
    void ResetToDefault() override {
        SetValue(defaultValue);
        Variable::ResetToDefault();
    }

    /// The current value.
    virtual const T& Value() const { return val; }
    /// Stores the value without notifying anyone.
    virtual void SetValueWithoutNotify(T v) { val = std::move(v); }
    /// Stores the value, then raises onValueChanged once if it has listeners.
    virtual void SetValue(T v) {
        val = std::move(v);
        ActionExtensions::SafeInvoke(onValueChanged);
    }

    /// Serialized form: defaultValue first, val second.
    void VisitFields(engine::FieldVisitor& visitor) override {
        Variable::VisitFields(visitor);
        visitor.Field("defaultValue", defaultValue);
        visitor.Field("val", val);
    }

protected:
    /// The current value (serialized, hidden from the editor's view).
    T val{};
};

}  // namespace Trelk::Systems::Core::ReactiveVariables
