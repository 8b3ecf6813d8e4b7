/*
 * Turns the source text of an enumeration's member list into compile-time tables. The macro keeps
 * that text in a MemberList overload, the count comes from its commas and the names from cutting
 * at them. Conversions to and from text both read the resulting name table.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

/// Declares, at namespace scope, an enumeration that knows its members' names. The values run 0, 1, 2...
#define KORVEL_ENUM(Name, ...)                                           \
    enum class Name { __VA_ARGS__ };                                     \
    constexpr std::string_view MemberList(Name) { return #__VA_ARGS__; } \
    static_assert(true)

namespace korvel {

template <class E>
concept NamedEnum = requires(E value) {
    MemberList(value);
};

template <NamedEnum E>
inline constexpr int kEnumCount = [] {
    const std::string_view members = MemberList(E{});
    // "A, B, C" has two commas and gives 3; a trailing comma would count one member too many.
    return static_cast<int>(std::count(members.begin(), members.end(), ',')) + 1;
}();

template <NamedEnum E>
inline constexpr auto kEnumNames = [] {
    std::array<std::string_view, kEnumCount<E>> names;
    std::string_view rest = MemberList(E{});
    for (std::string_view& name : names) {
        // After the first name of "A, B" the rest is ", B", so separators are stripped before each
        // cut.
        rest.remove_prefix(rest.find_first_not_of(", "));
        name = rest.substr(0, rest.find(','));
        rest.remove_prefix(name.size());
    }
    return names;
}();

template <NamedEnum E>
inline constexpr auto kEnumValues = [] {
    std::array<E, kEnumCount<E>> values;
    // Holds only while no member is given an explicit value.
    for (int i = 0; i < kEnumCount<E>; ++i) values[i] = static_cast<E>(i);
    return values;
}();

/// The member's position in its enumeration, for indexing a table.
template <NamedEnum E>
constexpr int Index(E value) {
    return static_cast<int>(value);
}

template <NamedEnum E>
constexpr std::string_view ToString(E value) {
    // A value cast from an integer outside the list gives "?" instead of indexing past the table.
    return Index(value) >= 0 && Index(value) < kEnumCount<E> ? kEnumNames<E>[Index(value)] : "?";
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : kEnumValues<E>) {
        if (ToString(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace korvel
