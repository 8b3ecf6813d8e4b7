#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/events/ui_events.h"
#include "match/flow/match_status.h"
#include "match/players/match_player.h"

namespace korvel::match {

struct TeamTactics;

/// In a request, has the computer play both sides.
inline constexpr UserTeam kNoUserTeam{-1};

/// The match being played: the fixture and the kits chosen for it.
struct MatchDetails {
    UpcomingMatchEvent matchEvent;
    /// True if that side plays in its away kit.
    bool homeKitSelection = false;
    bool awayKitSelection = false;

    const TeamEntry& HomeTeam() const { return *matchEvent.details.homeTeam; }
    const TeamEntry& AwayTeam() const { return *matchEvent.details.awayTeam; }
    const KitEntry& HomeKit() const { return HomeTeam().Kit(homeKitSelection); }
    const KitEntry& AwayKit() const { return AwayTeam().Kit(awayKitSelection); }
};

/// One side's record for a match.
struct MatchTeam {
    std::shared_ptr<const TeamEntry> team;
    Formations formation{};
    std::vector<MatchPlayer> players;
    std::shared_ptr<const match::TeamTactics> teamTactics;
    /// None until the user or the side's manager has chosen.
    std::optional<TacticPresetTypes> tacticPresetType;
    /// True for the away kit.
    bool kit = false;
    korvel::AILevel aiLevel = korvel::AILevel::Legendary;

    /// The preset to play by, also before one has been chosen.
    TacticPresetTypes Preset() const { return tacticPresetType.value_or(TacticPresetTypes::Balanced); }
};

}  // namespace korvel::match
