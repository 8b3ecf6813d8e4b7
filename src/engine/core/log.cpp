#include "engine/core/log.h"

#include <algorithm>

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace korvel::Log {
namespace {

constexpr std::array kConsoleLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

spdlog::logger& Console() {
    static const auto console = [] {
        auto logger = spdlog::stderr_color_st("korvel");
        logger->set_pattern("[%^%l%$] %v");
        logger->set_level(spdlog::level::warn);
        spdlog::cfg::load_env_levels();
        return logger;
    }();
    return *console;
}

Level LowestOnConsole() {
    const auto shown = std::find_if(kConsoleLevels.begin(), kConsoleLevels.end(),
                                    [](auto level) { return Console().should_log(level); });
    return static_cast<Level>(shown - kConsoleLevels.begin());
}

std::function<void(Level, std::string_view)> redirection;

}  // namespace

Level detail::lowestWanted = LowestOnConsole();

void detail::Write(Level level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    if (redirection) return redirection(level, line);
    ToConsole(level, line);
}

void Redirect(Level lowest, std::function<void(Level, std::string_view)> listener) {
    redirection = std::move(listener);
    detail::lowestWanted = redirection ? lowest : LowestOnConsole();
}

void ToConsole(Level level, std::string_view line) { Console().log(kConsoleLevels[static_cast<int>(level)], line); }

}  // namespace korvel::Log
