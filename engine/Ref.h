#pragma once

#include <type_traits>

#include "engine/Object.h"

namespace engine {

/// Untyped weak reference to an engine object; reads as empty once the target is destroyed.
/// The World that owns the target must outlive the reference's reads.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* object) { Reset(object); }

    /// The target, or nullptr when unset or destroyed.
    Object* GetObject() const {
        return registry_ != nullptr && registry_->IsLive(id_) ? object_ : nullptr;
    }
    /// Points at object (nullptr clears).
    void Reset(Object* object) {
        object_ = object;
        registry_ = object ? &object->Registry() : nullptr;
        id_ = object ? object->Id() : ObjectId{};
    }
    explicit operator bool() const { return GetObject() != nullptr; }
    /// True when the reference was given an object, whether or not that object still lives.
    bool WasSet() const { return registry_ != nullptr; }
    /// True when both name the same target; two empty references are equal.
    friend bool operator==(const RefBase& a, const RefBase& b) {
        return a.GetObject() == b.GetObject();
    }

private:
    Object* object_ = nullptr;
    const ObjectRegistry* registry_ = nullptr;
    ObjectId id_{};
};

/// Weak reference to an engine object of type T.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: an empty reference reads naturally as nullptr
    Ref(T* object) : RefBase(ToObject(object)) {}  // NOLINT: a pointer converts to a weak ref
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(ToObject(static_cast<T*>(other.Get()))) {}  // NOLINT

    /// The target, or nullptr when unset or destroyed.
    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    static Object* ToObject(T* object) { return object; }
};

}  // namespace engine
