#pragma once

#include <type_traits>

/// The identity of one method: two are equal exactly when they name the same function.
class MethodInfo {
public:
    friend bool operator==(const MethodInfo&, const MethodInfo&) = default;

private:
    friend class ExpressionExtensions;
    explicit MethodInfo(const void* key) : key_(key) {}
    const void* key_;
};

/// The method a call description names. C++ has no expression trees, so the description is
/// the method itself, given as a template argument: `GetMethodInfo<&Car::Start>()` names the
/// method whatever its parameters and result, which covers the calls without an argument, with
/// one, and with one and a result alike. A description that is not a method does not compile,
/// so the run-time "not a single method call" error cannot arise.
class ExpressionExtensions {
public:
    template <auto Method>
    requires std::is_member_function_pointer_v<decltype(Method)> ||
        std::is_function_v<std::remove_pointer_t<decltype(Method)>>
    static MethodInfo GetMethodInfo() { return MethodInfo(&Key<Method>); }

private:
    // One object per method, so its address identifies the method across the whole program.
    template <auto Method>
    static constexpr char Key = 0;
};
