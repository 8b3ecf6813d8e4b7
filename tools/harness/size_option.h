#pragma once

#include <CLI/CLI.hpp>

#include "engine/core/math.h"

namespace korvel::harness {

/// Gives a tool the flag "--size WxH".
inline void AddSizeOption(CLI::App& command, Int2& size) {
    const auto store = [&size](const std::vector<int>& given) { size = {given[0], given[1]}; };
    command.add_option_function<std::vector<int>>("--size", store, "Size of the picture, as 1280x720")
        ->expected(2)
        ->allow_extra_args(false)
        ->delimiter('x')
        ->check(CLI::Range(1, 8192));
}

}  // namespace korvel::harness
