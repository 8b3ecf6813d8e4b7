#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>
#include <glm/fwd.hpp>

#include "engine/core/enum.h"

/// The console shows warnings and errors unless SPDLOG_LEVEL says otherwise. A line that is switched off is not
/// formatted.
namespace korvel::Log {

enum class Level { Info, Warning, Error, Off };

namespace detail {
extern Level lowestWanted;
void Write(Level level, fmt::string_view format, fmt::format_args args);
}  // namespace detail

inline bool IsEnabled(Level level) { return level >= detail::lowestWanted; }

template <class... Args>
void Write(Level level, fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled(level)) detail::Write(level, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, std::forward<Args>(args)...);
}

/// Hands every line from `lowest` up to `listener` instead of the console. An empty listener restores the console.
void Redirect(Level lowest, std::function<void(Level, std::string_view)> listener);
/// Writes a line to the console if its level is shown there, whatever is redirected: for a listener that keeps only
/// some of the lines.
void ToConsole(Level level, std::string_view line);

}  // namespace korvel::Log

template <korvel::NamedEnum E>
struct fmt::formatter<E> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(E value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", korvel::ToString(value));
    }
};

template <glm::qualifier Q>
struct fmt::formatter<glm::vec<3, float, Q>> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const glm::vec<3, float, Q>& v, format_context& context) const {
        return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
    }
};
