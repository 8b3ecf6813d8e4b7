#pragma once

#include <memory>

#include "foundation/data/database.h"

namespace korvel {

KORVEL_ENUM(AILevel, Amateur, SemiPro, Professional, WorldClass, Legendary);
KORVEL_ENUM(DayTimes, Morning, Afternoon, Night);
KORVEL_ENUM(UserTeam, Home, Away);

/// A match to be played. Copies of a request share its two teams.
struct MatchCreateRequest {
    using UserTeam = korvel::UserTeam;

    /// A request without teams.
    MatchCreateRequest() = default;
    /// Clones both teams and numbers their players 0 to 10 and 11 to 21.
    MatchCreateRequest(const TeamEntry& home, const TeamEntry& away);

    const std::shared_ptr<TeamEntry>& GetTeam(bool homeOrAway) const { return homeOrAway ? awayTeam : homeTeam; }

    std::shared_ptr<TeamEntry> homeTeam;
    std::shared_ptr<TeamEntry> awayTeam;
    /// The level of the side that the user does not play.
    AILevel aiLevel = AILevel::Legendary;
    UserTeam userTeam = UserTeam::Home;
    DayTimes dayTime = DayTimes::Morning;
};

}  // namespace korvel
