/*
 * Reads a size such as 1280x720 into the caller's variable, which keeps its value when the flag is
 * absent.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/math.h"

namespace korvel::harness {

/// Gives a tool the flag "--size WxH", of `smallest` or more.
inline void AddSizeOption(CLI::App& command, Int2& size, Int2 smallest = {1, 1}) {
    // Holds size by reference, so that must outlive the parse.
    const auto store = [&size, smallest](const std::vector<int>& given) {
        // Either side alone can fail: with a smallest of 640x360, 800x300 is refused.
        if (given[0] < smallest.x || given[1] < smallest.y)
            throw CLI::ValidationError("--size", fmt::format("{}x{} is the smallest", smallest.x, smallest.y));
        size = {given[0], given[1]};
    };
    command.add_option_function<std::vector<int>>("--size", store, "Size of the picture, as 1280x720")
        ->expected(2)
        ->allow_extra_args(false)
        ->delimiter('x')
        ->check(CLI::Range(1, 8192));
}

}  // namespace korvel::harness
