#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace korvel {

/// Collects the log's lines, instead of showing them, for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(log::Level lowest = log::Level::Warning) {
        log::Redirect(lowest, [this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { log::Redirect(log::Level::Off, nullptr); }

    /// How many lines contain the text.
    int Count(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::vector<std::string> lines;
};

}  // namespace korvel
