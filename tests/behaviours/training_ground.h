#pragma once

#include <optional>

#include "match/flow/match_events.h"
#include "match/players/player_base.h"
#include "match/team/game_team.h"
#include "support/game_test.h"
#include "support/heard.h"

namespace korvel {

/// A match under way on an empty pitch: everybody sits out, by a corner flag, until a test brings him on.
/// The home side attacks along +x.
class TrainingGround : public GameTest {
protected:
    using PlayerBase = match::PlayerBase;

    /// Slots in the formation of the team that both sides field.
    static constexpr int kKeeper = 0, kCentreBack = 2, kMidfielder = 6, kWinger = 8, kStriker = 10;

    void Begin(std::optional<UserTeam> user = std::nullopt) {
        StartMatch({.home = 3, .away = 3, .user = user});
        ASSERT_TRUE(StepUntilStatus(match::MatchStatus::WaitingForKickOff));
        Match().PlayOn();
        ClearThePitch();
    }

    /// The away side waits on its own goal line, so nobody is offside.
    void ClearThePitch() {
        for (PlayerBase* player : Match().AllPlayers()) {
            Place(*player, {player->Team()->teamId * 85.0f, 0.0f, -3.0f});
            player->Body().SetPhysicsEnabled(false);
            player->Marks().ClearMarkers();
        }
        Ball().ResetBall(match::pitch::kCentreSpot);
        StepFor(0.3s);
    }

    static PlayerBase& Home(int slot) { return *Match().HomeSide().gamePlayers[slot]; }
    static PlayerBase& Away(int slot) { return *Match().AwaySide().gamePlayers[slot]; }

    /// Stands him there, facing that way or else up the pitch.
    static PlayerBase& Place(PlayerBase& player, Vec3 position, std::optional<Vec3> facing = std::nullopt) {
        player.Body().SetInstantPosition(position);
        player.Body().SetInstantRotation(LookRotation(facing.value_or(player.GoalDirection())));
        player.Body().SetPhysicsEnabled(true);
        player.InstantStop();
        player.Decisions().ResetBehaviours();
        // Lets him take in where he is.
        player.Behave(player.IsInputControlled());
        return player;
    }

    static PlayerBase& GiveBall(PlayerBase& player) {
        Ball().ResetBall(player.Position() + player.Forward() * 0.5f);
        Ball().Hold(player);
        return player;
    }

    static match::MatchPlayer& Skills(PlayerBase& player) {
        return const_cast<match::MatchPlayer&>(player.GetMatchPlayer());
    }

    bool StepUntilHolder(const PlayerBase* holder, Seconds limit = 3s) {
        return StepUntil([holder] { return Ball().holderPlayer == holder; }, limit);
    }
};

}  // namespace korvel
