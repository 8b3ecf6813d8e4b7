/*
 * Sends tagged lines either to one listener or to a spdlog logger on standard error. The threshold
 * that the inline check in the header reads is kept here and follows whichever of the two is
 * active, so Redirect has to update both together.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <string>

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace korvel::log {
namespace {

// In the order of Level, whose values index this table.
constexpr std::array kConsoleLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

spdlog::logger& Console() {
    static const auto kConsole = [] {
        auto logger = spdlog::stderr_color_st("korvel");
        logger->set_pattern("[%^%l%$] %v");
        logger->set_level(spdlog::level::warn);
        // Comes after the default level is set, so that the environment can override it.
        spdlog::cfg::load_env_levels();
        return logger;
    }();
    return *kConsole;
}

Level LowestOnConsole() {
    const auto shown = std::find_if(kConsoleLevels.begin(), kConsoleLevels.end(),
                                    [](auto level) { return Console().should_log(level); });
    // If the console shows none of the three, the search ends at position 3, which is Level::Off.
    return static_cast<Level>(shown - kConsoleLevels.begin());
}

std::function<void(Level, std::string_view)> redirection;

}  // namespace

Level detail::lowestWanted = LowestOnConsole();

void detail::Write(Level level, Tag tag, fmt::string_view format, fmt::format_args args) {
    // Formatted by the library and joined as plain strings: a sanitizer's check of fmt's buffers in this file needs a
    // free file descriptor, and a line may tell of there being none.
    std::string text = "[";
    text.append(tag.name).append("] ").append(fmt::vformat(format, args));
    if (redirection) return redirection(level, text);
    ToConsole(level, text);
}

std::string_view WithoutTag(std::string_view line) {
    const std::size_t end = line.starts_with('[') ? line.find("] ") : std::string_view::npos;
    // For "[match] Goal" the bracket is at 6, so the text starts at 8.
    return end == std::string_view::npos ? line : line.substr(end + 2);
}

void Redirect(Level lowest, std::function<void(Level, std::string_view)> listener) {
    redirection = std::move(listener);
    detail::lowestWanted = redirection ? lowest : LowestOnConsole();
}

void ToConsole(Level level, std::string_view line) { Console().log(kConsoleLevels[static_cast<int>(level)], line); }

}  // namespace korvel::log
