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
    Object* GetObject() const { return IsLive() ? object_ : nullptr; }
    /// True while the target exists; one load and one compare.
    bool IsLive() const { return generation_ != nullptr && *generation_ == expected_; }
    /// Points at object (nullptr clears).
    void Reset(Object* object) {
        object_ = object;
        if (object != nullptr) {
            generation_ = object->Registry().GenerationSlot(object->Id().index);
            expected_ = object->Id().generation;
        } else {
            generation_ = nullptr;
            expected_ = 0;
        }
    }
    explicit operator bool() const { return IsLive(); }
    /// True when the reference was given an object, whether or not that object still lives.
    bool WasSet() const { return generation_ != nullptr; }
    /// True when both name the same target; two empty references are equal.
    friend bool operator==(const RefBase& a, const RefBase& b) {
        return a.GetObject() == b.GetObject();
    }

private:
    Object* object_ = nullptr;
    const uint32_t* generation_ = nullptr;  // the target's slot in its registry
    uint32_t expected_ = 0;                 // the slot's generation while the target lives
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
