#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace korvel {

/// Red, green, blue and opacity, each from 0 to 1, as a colour picker shows them (sRGB).
using Color = glm::vec4;

/// The colour written as 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1.0f) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFFu) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color WithAlpha(Color color, float alpha) { return {color.x, color.y, color.z, alpha}; }

inline constexpr Color kWhite = Rgb(0xFFFFFF);
inline constexpr Color kBlack = Rgb(0x000000);
inline constexpr Color kClear = Rgb(0x000000, 0.0f);

/// Colours blended linearly between stops; the end colours hold beyond them. White without stops.
struct Gradient {
    struct Stop {
        float time;
        Color color;
    };

    std::vector<Stop> stops;  ///< In ascending time.

    Color Evaluate(float time) const;
};

}  // namespace korvel
