#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/enum.h"

namespace korvel {

class Data;

inline constexpr int kSquadSize = 11;

/// One bit for each position, so a value is also a set of positions.
enum class Positions : std::uint32_t {
    None = 0,
    GK = 1u << 1,
    RB = 1u << 2,
    LB = 1u << 3,
    CB = 1u << 4,
    CB_R = 1u << 5,
    CB_L = 1u << 6,
    DMF = 1u << 7,
    DMF_R = 1u << 8,
    DMF_L = 1u << 9,
    CM = 1u << 10,
    CM_L = 1u << 11,
    CM_R = 1u << 12,
    RMF = 1u << 13,
    LMF = 1u << 14,
    AMF = 1u << 15,
    AMF_R = 1u << 16,
    AMF_L = 1u << 17,
    LW = 1u << 18,
    RW = 1u << 19,
    ST = 1u << 20,
    ST_L = 1u << 21,
    ST_R = 1u << 22,
};

constexpr Positions operator|(Positions a, Positions b) {
    return static_cast<Positions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

/// Whether every position of `wanted` is in `set`.
constexpr bool Contains(Positions set, Positions wanted) { return (set | wanted) == set; }

/// The name of a single position, as in "CB_R"; "?" for any other set.
std::string_view ToString(Positions position);
/// A position's name, or a list of names for a set.
void ReadData(const Data& data, Positions& positions);

KORVEL_ENUM(Formations, _4_4_2, _3_5_2, _4_1_4_1, _4_3_2_1, _4_2_3_1_A, _4_2_3_1_B, _4_3_3, _4_1_3_2, _3_1_2_3_1,
            _3_2_1_3_1, _3_2_3_2, _3_4_3, _5_3_2, _5_4_1, _5_1_1_2_1_A, _5_1_1_2_1_B, _2_3_5, _5_2_3);

struct TeamFormation {
    /// Element i is where the squad's player i plays.
    std::array<korvel::Positions, kSquadSize> positions;
};

namespace formation_rules {

/// Throws `std::invalid_argument` for a value that is no formation.
const TeamFormation& GetTeamFormation(Formations formation);
Formations GetRandomFormation();

}  // namespace formation_rules

/// Positions group into twelve base positions, which decide roles, ratings and tactical spread.
namespace position_rules {

/// `CB` for `CB_L`, and so on. A set that spans two base positions comes back unchanged.
Positions GetBasePosition(Positions position);
/// The positions that a base position covers; none for a position that is not a base position.
Positions GetPositions(Positions basePosition);
std::array<Positions, 12> GetAllPositions();
Positions GetRandomPosition();

}  // namespace position_rules
}  // namespace korvel
