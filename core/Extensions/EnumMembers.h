#pragma once

#include <string_view>
#include <type_traits>

/// One named member of an enumeration.
template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

/// The named members of enumeration E, for the helpers that read or check members by name
/// (C++ has no reflection of enumerations). A type opts in with a specialisation holding
/// `static constexpr std::array<EnumMember<E>, N> members`, in declaration order.
template <class E>
struct EnumMembers;

/// An enumeration whose members are listed through EnumMembers.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumMembers<E>::members;
};
