#pragma once

#include <vector>

#include "foundation/data/database.h"
#include "foundation/loading/singletons.h"

namespace korvel {

/// How much each skill counts toward the rating of a player in one of these positions.
struct SkillSchema : Skills {
    Positions position = Positions::None;

    int Rate(const Skills& player) const;
};

struct PositionSkillRules : SerializedSingletonScriptable<PositionSkillRules> {
    std::vector<SkillSchema> preferredSkillsForOverallCalc;

    /// The first schema that covers the position, or null. Every base position has one.
    const SkillSchema* GetDefaultSkillSchema(Positions position) const;
};

void ReadData(const Data& data, SkillSchema& schema);
void ReadData(const Data& data, PositionSkillRules& rules);

}  // namespace korvel
