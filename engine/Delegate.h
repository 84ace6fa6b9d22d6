#pragma once

#include <cstring>
#include <new>
#include <type_traits>

#include "engine/Ref.h"

namespace engine {

/// A comparable callable: one operation bound to one target. Two delegates are equal when they
/// run the same operation on the same target, which is what unsubscribing needs; anonymous
/// closures without an owner cannot be compared and so cannot be bound.
///
/// Forms:
///  - Bind<&C::Method>(obj): a member function of obj;
///  - Bind<&Function>(): a free function (no target);
///  - Bind(owner, callable): a small trivially copyable callable (a lambda capturing pointers or
///    references) owned by `owner`; its identity is its type and its owner. A callable that
///    takes the owner first, `[](Owner* o, Args...)`, is given it.
/// When the target is an engine Object, the delegate remembers it weakly so raises can skip
/// subscribers whose target was destroyed. Copying a delegate never allocates.
template <class... Args>
class Delegate {
public:
    /// Bytes available for an inline callable.
    static constexpr std::size_t kStorageSize = 2 * sizeof(void*);

    Delegate() = default;

    template <auto Method, class C>
    static Delegate Bind(C* object) {
        Delegate d;
        d.target_ = const_cast<void*>(static_cast<const void*>(object));
        d.thunk_ = &MemberThunk<Method, C>;
        d.RememberOwner(object);
        return d;
    }

    template <auto Function>
    static Delegate Bind() {
        Delegate d;
        d.thunk_ = &FreeThunk<Function>;
        return d;
    }

    template <class Owner, class F>
    static Delegate Bind(Owner* owner, F callable) {
        static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= kStorageSize &&
                          alignof(F) <= alignof(void*),
                      "bind a member function, or a small lambda capturing pointers only");
        Delegate d;
        d.target_ = const_cast<void*>(static_cast<const void*>(owner));
        d.thunk_ = &CallableThunk<F, Owner>;
        ::new (static_cast<void*>(d.storage_)) F(callable);
        d.RememberOwner(owner);
        return d;
    }

    /// True when the delegate holds an operation.
    explicit operator bool() const { return thunk_ != nullptr; }

    /// Runs the operation. Every thunk reads what it needs from the delegate before running the
    /// operation, so the delegate itself may be moved or freed while the operation runs (a
    /// callback list relies on this when a subscriber subscribes during a raise).
    void operator()(const Args&... args) const { thunk_(*this, args...); }

    /// True when the target is an engine object that has been destroyed.
    bool IsTargetDestroyed() const { return *generation_ != expected_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.thunk_ == b.thunk_ && a.target_ == b.target_;
    }

private:
    using Thunk = void (*)(const Delegate&, const Args&...);

    template <class Owner>
    void RememberOwner(Owner* owner) {
        if constexpr (std::is_base_of_v<Object, Owner>) {
            if (owner != nullptr) {
                const Object& object = *owner;
                generation_ = object.Registry().GenerationSlot(object.Id().index);
                expected_ = object.Id().generation;
            }
        }
    }

    template <auto Method, class C>
    static void MemberThunk(const Delegate& d, const Args&... args) {
        (static_cast<C*>(d.target_)->*Method)(args...);
    }
    template <auto Function>
    static void FreeThunk(const Delegate&, const Args&... args) {
        Function(args...);
    }
    template <class F, class Owner>
    static void CallableThunk(const Delegate& d, const Args&... args) {
        // Lambdas have no default constructor; the bytes are copied into suitably aligned
        // storage instead, which is valid for a trivially copyable type.
        alignas(F) unsigned char bytes[sizeof(F)];
        std::memcpy(bytes, d.storage_, sizeof(F));
        F& f = *std::launder(reinterpret_cast<F*>(bytes));
        if constexpr (std::is_invocable_v<F&, Owner*, const Args&...>) {
            f(static_cast<Owner*>(d.target_), args...);
        } else {
            f(args...);
        }
    }

    Thunk thunk_ = nullptr;
    void* target_ = nullptr;
    alignas(void*) unsigned char storage_[kStorageSize] = {};
    // The target's generation slot and its value while the target lives (see ObjectRegistry),
    // so the existence test is one load and one compare. A target that is no engine object
    // points at a word that always matches, which spares the test a branch.
    static constexpr uint32_t kNoObject = 1;
    const uint32_t* generation_ = &kNoObject;
    uint32_t expected_ = kNoObject;
};

}  // namespace engine
