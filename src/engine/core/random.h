#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace korvel {

/// A small, fast generator (PCG32) that gives the same numbers with every standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0);

    /// From `min` to `max`; either end can come up.
    float Range(float min, float max);
    /// From `min` up to, but not including, `end`; `min` when that range is empty.
    int Range(int min, int end);

private:
    std::uint32_t Next();

    std::uint64_t state_;
};

/// The game's one source of chance. Scenery that must not disturb a match brings its own `RandomGenerator`.
namespace random {

void Seed(std::uint64_t seed);

/// From `min` to `max`; either end can come up.
float Range(float min, float max);
/// From `min` up to, but not including, `end`; `min` when that range is empty.
int Range(int min, int end);

/// One element of a collection that is not empty.
decltype(auto) Pick(auto&& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }

void Shuffle(auto&& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count - 1; ++i) std::swap(items[i], items[Range(i, count)]);
}

}  // namespace random
}  // namespace korvel
