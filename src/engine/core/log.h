#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>
#include <glm/fwd.hpp>

#include "engine/core/enum.h"

/// The console shows warnings and errors unless SPDLOG_LEVEL says otherwise. A line that is switched off is not
/// formatted.
namespace korvel::log {

enum class Level { Info, Warning, Error, Off };

/// The part of the game that writes a line. Each line starts with it in brackets, "[match] ...", so that one part's
/// lines can be picked out of a whole run's.
struct Tag {
    std::string_view name;
};

// The engine's, by folder.
inline constexpr Tag kCore{"core"};
inline constexpr Tag kScene{"scene"};
inline constexpr Tag kAssets{"assets"};
inline constexpr Tag kAudio{"audio"};
inline constexpr Tag kInput{"input"};
inline constexpr Tag kPlatform{"platform"};
// The game's, by layer.
inline constexpr Tag kFoundation{"foundation"};
inline constexpr Tag kUi{"ui"};
inline constexpr Tag kMatch{"match"};
inline constexpr Tag kPresentation{"presentation"};
inline constexpr Tag kBehaviours{"behaviours"};
inline constexpr Tag kFrontend{"frontend"};

namespace detail {
extern Level lowestWanted;
void Write(Level level, Tag tag, fmt::string_view format, fmt::format_args args);
}  // namespace detail

inline bool IsEnabled(Level level) { return level >= detail::lowestWanted; }

template <class... Args>
void Write(Level level, Tag tag, fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled(level)) detail::Write(level, tag, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(Tag tag, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, tag, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(Tag tag, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, tag, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(Tag tag, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, tag, format, std::forward<Args>(args)...);
}

/// A line as it was written, without the tag in front of it.
std::string_view WithoutTag(std::string_view line);

/// Hands every line from `lowest` up to `listener` instead of the console. An empty listener restores the console.
void Redirect(Level lowest, std::function<void(Level, std::string_view)> listener);
/// Writes a line to the console if its level is shown there, whatever is redirected: for a listener that keeps only
/// some of the lines.
void ToConsole(Level level, std::string_view line);

}  // namespace korvel::log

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
