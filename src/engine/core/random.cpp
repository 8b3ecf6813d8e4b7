/*
 * Steps a 64-bit state and scrambles it into 32-bit numbers, which the two Range methods scale.
 * The free functions share one generator held as run state, so every draw through them shifts the
 * results of later ones.
 */
#include "engine/core/random.h"

#include <bit>

#include "engine/core/run_state.h"

namespace korvel {

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    // Scrambled (SplitMix64), so that neighbouring seeds give unrelated sequences.
    seed += 0x9E3779B97F4A7C15u;
    seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9u;
    seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBu;
    state_ = seed ^ (seed >> 31);
}

std::uint32_t RandomGenerator::Next() {
    const std::uint64_t old = std::exchange(state_, state_ * 6364136223846793005u + 1442695040888963407u);
    // The top five bits of the old state choose the rotation.
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

float RandomGenerator::Range(float min, float max) {
    constexpr float kLargest24Bit = 16777215.0f;
    // Each 24-bit integer fits a float exactly, and the largest divides to exactly 1.
    return min + (max - min) * (static_cast<float>(Next() >> 8) / kLargest24Bit);
}

int RandomGenerator::Range(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(end) - min);
    // Scales without division: span 6 and a draw of 0x80000000 give 3.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

void random::Seed(std::uint64_t seed) { RunState<RandomGenerator>() = RandomGenerator(seed); }
float random::Range(float min, float max) { return RunState<RandomGenerator>().Range(min, max); }
int random::Range(int min, int end) { return RunState<RandomGenerator>().Range(min, end); }

}  // namespace korvel
