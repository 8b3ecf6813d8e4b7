#pragma once

#include <gmock/gmock.h>

#include "match/flow/match_events.h"
#include "match/players/player_base.h"
#include "match/statistics/statistics_manager.h"
#include "match/team/game_team.h"
#include "match/team/goal_net.h"
#include "support/game_test.h"
#include "support/heard.h"

namespace korvel::match {

inline constexpr int kHome = 0;
inline constexpr int kAway = 1;

MATCHER_P2(IsNear, expected, metres, fmt::format("is within {} m of {}", metres, expected)) {
    *result_listener << fmt::format("which is {}", arg);
    return Distance(arg, expected) <= metres;
}

/// The real game, with ways to stage a situation in a match.
class MatchTest : public GameTest {
protected:
    static GameTeam& Side(int teamId) { return Match().Side(teamId); }
    static PlayerBase& Player(int teamId, int slot) { return *Side(teamId).gamePlayers[slot]; }
    static const TeamTally& Tally(int teamId) { return Match().Statistics()->Team(teamId); }

    /// Starts a match between two computer sides and plays it up to its first kick.
    void KickOff(const harness::MatchSetup& setup = {}) {
        StartMatch(setup);
        AwaitPlay();
    }

    void AwaitPlay() { ASSERT_TRUE(StepUntilStatus(MatchStatus::Playing)); }

    static void SetEverybodyInPlay(bool isInPlay) {
        for (PlayerBase* player : Match().AllPlayers()) {
            player->Body().SetPhysicsEnabled(isInPlay);
            player->InstantStop();
        }
    }

    /// Takes everybody out of play where he stands, so that the ball has the pitch to itself.
    static void SitEverybodyOut() { SetEverybodyInPlay(false); }

    /// Stands a player on a spot with the ball at his feet.
    static PlayerBase& GiveBallTo(int teamId, int slot, Vec3 spot) {
        PlayerBase& player = Player(teamId, slot);
        player.Body().SetInstantPosition(spot);
        Ball().ResetBall(spot + kRight * 0.5f);
        Ball().Hold(player);
        return player;
    }

    /// Sends the ball on its way as last touched by a player of that side.
    static void KickBall(int teamId, Vec3 from, Vec3 velocity) {
        LaunchBall(from, velocity);
        Ball().lastTouchedPlayer = &Player(teamId, 5);
    }

    /// Lets that side put the ball out of play at a point on a line, and steps until the match is frozen.
    void PutBallOut(int teamId, Vec3 where) {
        const Vec3 outward = where - pitch::KeepInside(where, 0.1f);
        KickBall(teamId, where + kUp * 4.0f, Normalized(outward) * 10.0f);
        ASSERT_TRUE(StepUntilStatus(MatchStatus::Freeze, 1s));
    }
};

}  // namespace korvel::match
