/*
 * Holds the tables behind positions and formations and the lookups on them. A position is a single
 * bit, so that a set of positions fits in one value and can be joined with `|`. Names map to bits
 * by their index, formations to rows by their enum value, and side variants to base positions
 * through `kRules`.
 */
#include "foundation/data/formations.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/assets/data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace korvel {
namespace {

using enum Positions;

/// In the order of their bits, from bit 1.
constexpr std::array<std::string_view, 22> kPositionNames = {
    "GK",   "RB",  "LB",  "CB",  "CB_R",  "CB_L",  "DMF", "DMF_R", "DMF_L", "CM",   "CM_L",
    "CM_R", "RMF", "LMF", "AMF", "AMF_R", "AMF_L", "LW",  "RW",    "ST",    "ST_L", "ST_R"};

// Indexed by `Formations`, so the rows must keep the enum's order; a row too few would still
// compile and leave the last formation without positions. The order within a row matters as well:
// slot i belongs to player i of the team, and slot 0 is the goalkeeper throughout.
constexpr TeamFormation kForms[kEnumCount<Formations>] = {
    {{GK, LB, CB_L, CB_R, RB, LMF, CM_L, CM_R, RMF, ST_L, ST_R}},    // _4_4_2
    {{GK, CB_L, CB, CB_R, LMF, CM_L, CM, CM_R, RMF, ST_L, ST_R}},    // _3_5_2
    {{GK, LB, CB_L, CB_R, RB, DMF, LMF, CM_L, CM_R, RMF, ST}},       // _4_1_4_1
    {{GK, LB, CB_L, CB_R, RB, DMF, CM_L, CM_R, AMF_L, AMF_R, ST}},   // _4_3_2_1
    {{GK, LB, CB_L, CB_R, RB, DMF_L, DMF_R, LMF, RMF, AMF, ST}},     // _4_2_3_1_A
    {{GK, LB, CB_L, CB_R, RB, DMF_L, DMF_R, LMF, RMF, CM, ST}},      // _4_2_3_1_B
    {{GK, LB, CB_L, CB_R, RB, LMF, CM, RMF, LW, RW, ST}},            // _4_3_3
    {{GK, LB, CB_L, CB_R, RB, DMF, CM, RMF, LMF, ST_L, ST_R}},       // _4_1_3_2
    {{GK, CB_L, CB, CB_R, DMF, LMF, CM_L, CM_R, RMF, AMF, ST}},      // _3_1_2_3_1
    {{GK, CB_L, CB, CB_R, DMF_L, DMF_R, LMF, CM, RMF, AMF, ST}},     // _3_2_1_3_1
    {{GK, CB_L, CB, CB_R, DMF_L, DMF_R, LMF, CM, RMF, ST_L, ST_R}},  // _3_2_3_2
    {{GK, CB_L, CB, CB_R, LMF, CM_L, CM_R, RMF, LW, ST, RW}},        // _3_4_3
    {{GK, LB, CB_L, CB, CB_R, RB, LMF, CM, RMF, ST_L, ST_R}},        // _5_3_2
    {{GK, LB, CB_L, CB, CB_R, RB, LMF, CM_L, CM_R, RMF, ST}},        // _5_4_1
    {{GK, LB, CB_L, CB, CB_R, RB, DMF, LMF, CM, RMF, ST}},           // _5_1_1_2_1_A
    {{GK, LB, CB_L, CB, CB_R, RB, CM, AMF, LW, RW, ST}},             // _5_1_1_2_1_B
    {{GK, CB_L, CB_R, LMF, CM, RMF, LW, ST_L, ST, ST_R, RW}},        // _2_3_5
    {{GK, LB, CB_L, CB, CB_R, RB, CM_L, CM_R, ST_L, ST, ST_R}},      // _5_2_3
};

// Ties a base position to the set it stands for, which includes the base itself.
struct Rule {
    Positions base;
    Positions covers;
};

// Each of the 22 named positions is covered by exactly one rule, so the order of the rows does not
// affect `GetBasePosition`. Adding a row also means changing the array size that `GetAllPositions`
// returns.
constexpr Rule kRules[] = {
    {GK, GK},
    {LB, LB},
    {RB, RB},
    {LMF, LMF},
    {RMF, RMF},
    {LW, LW},
    {RW, RW},
    {CB, CB | CB_R | CB_L},
    {CM, CM | CM_L | CM_R},
    {DMF, DMF | DMF_R | DMF_L},
    {AMF, AMF | AMF_R | AMF_L},
    {ST, ST | ST_L | ST_R},
};

Positions ReadOnePosition(const Data& data) {
    const auto name = data.As<std::string>();
    const auto found = std::find(std::begin(kPositionNames), std::end(kPositionNames), name);
    if (found == kPositionNames.end()) data.Fail(fmt::format("\"{}\" is not a position", name));
    // Index 0 is bit 1, hence 2 and not 1: `CB_R` at index 4 becomes 2 << 4 = 32.
    return static_cast<Positions>(2u << (found - std::begin(kPositionNames)));
}

}  // namespace

std::string_view ToString(Positions position) {
    const auto bits = static_cast<std::uint32_t>(position);
    // Undoes the shift in `ReadOnePosition`: 32 has five trailing zeros, which gives index 4,
    // `CB_R`. For bit 0 the index wraps round to a huge number and fails the size check below; an
    // empty or combined set fails the single-bit check. Both give "?".
    const auto index = static_cast<std::size_t>(std::countr_zero(bits) - 1);
    return std::has_single_bit(bits) && index < kPositionNames.size() ? kPositionNames[index] : "?";
}

void ReadData(const Data& data, Positions& positions) {
    positions = None;
    // A lone name is wrapped in a list of one, so "GK" and ["GK"] read alike. An empty array gives
    // `None`.
    for (const Data& item : data.IsArray() ? data.Items() : std::vector{data})
        positions = positions | ReadOnePosition(item);
}

const TeamFormation& formation_rules::GetTeamFormation(Formations formation) {
    // An enum can hold a number without an enumerator; this throws for one instead of reading
    // outside the table.
    if (Index(formation) < 0 || Index(formation) >= kEnumCount<Formations>) {
        throw std::invalid_argument(fmt::format("Formation is not implemented: {}", Index(formation)));
    }
    return kForms[Index(formation)];
}

Formations formation_rules::GetRandomFormation() { return random::Pick(kEnumValues<Formations>); }

Positions position_rules::GetBasePosition(Positions position) {
    for (const Rule& rule : kRules) {
        if (Contains(rule.covers, position)) return rule.base;
    }
    return position;
}

// Expects a base: `CB` gives `CB`, `CB_R` and `CB_L`, while a side variant such as `CB_R` matches
// no rule and gives `None`.
Positions position_rules::GetPositions(Positions basePosition) {
    for (const Rule& rule : kRules) {
        if (Contains(rule.base, basePosition)) return rule.covers;
    }
    return None;
}

std::array<Positions, 12> position_rules::GetAllPositions() {
    std::array<Positions, std::size(kRules)> all;
    std::transform(std::begin(kRules), std::end(kRules), all.begin(), [](const Rule& rule) { return rule.base; });
    return all;
}

// Draws among the bases, so a side variant such as `ST_L` never comes up.
Positions position_rules::GetRandomPosition() { return random::Pick(kRules).base; }

}  // namespace korvel
