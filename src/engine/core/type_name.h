#pragma once

#include <string_view>

namespace korvel {

/// The name of a type with its namespaces, as in "korvel::match::Ball".
template <class T>
constexpr std::string_view FullTypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_prefix(signature.find("T = ") + 4);
    return signature.substr(0, signature.find_first_of(";]"));
}

/// The name of a class without its namespaces, as in "Ball".
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view full = FullTypeName<T>();
    return full.substr(full.rfind(':') + 1);
}

}  // namespace korvel
