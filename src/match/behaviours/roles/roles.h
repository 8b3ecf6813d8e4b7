#pragma once

#include "match/players/player_base.h"

namespace korvel::behaviours {

/// A player's character lies in his behaviours. An outfield player has those that all share, then those of his role.
/// Empty for a position that no role plays.
match::BehaviourList BehavioursFor(Positions position);

class PlayerFactory final : public match::IPlayerFactory {
public:
    std::unique_ptr<match::PlayerBase> CreatePlayer(match::GameTeam& team, const match::MatchPlayer& matchPlayer,
                                                    std::shared_ptr<Material> kitMaterial) override;
};

}  // namespace korvel::behaviours
