#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace korvel {

/// Collects the log's lines, instead of showing them, for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(Log::Level lowest = Log::Level::Warning) {
        Log::Redirect(lowest, [this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::Redirect(Log::Level::Off, nullptr); }

    /// How many lines contain the text.
    int Count(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::vector<std::string> lines;
};

}  // namespace korvel
