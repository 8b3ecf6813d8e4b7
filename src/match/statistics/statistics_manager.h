#pragma once

#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "match/flow/match_events.h"

namespace korvel::match {

class MatchManager;

/// What is counted alike for one player and for a whole side.
struct Tally {
    float distance = 0.0f;   ///< Metres run.
    float dribbling = 0.0f;  ///< Metres run with the ball at the feet.
    int passes = 0;          ///< Crosses included.
    int succesfulPasses = 0;
    int attempts = 0;
    int attemptsOnTarget = 0;
    int goals = 0;
    int winnings = 0;  ///< Balls won...
    int losing = 0;    ///< ...and lost, in tackles and struggles.
    int ballSaves = 0;

    float Rating() const;
};

struct TeamTally : Tally {
    int possessionPercentage = 0;
    int cornerCount = 0;

    /// 0 for a side that has not passed.
    int PassingPercentage() const;
};

/// The numbers of one match. It listens for as long as it lives.
class StatisticsManager : public Trackable {
public:
    /// For a match whose players exist.
    explicit StatisticsManager(const MatchManager& match);

    const TeamTally& Team(int teamId) const { return teams_[teamId]; }
    /// By `PlayerEntry::id`. All zero for an id that is not in the match.
    const Tally& Player(int playerId) const;
    float PlayerRating(int playerId) const { return Player(playerId).Rating(); }

    /// Samples distances and possession; for each physics step of running play.
    void Update();
    /// Forgets where the players stood, so that being placed for a restart adds no distance.
    void ResetPositions();

private:
    struct Record {
        const PlayerBase* player;
        Vec3 lastPosition;
        Tally tally;
    };

    /// Adds one to a count of the player and of his side.
    void Count(const PlayerBase& player, int Tally::*count);
    void SamplePossession();

    template <class Event>
    void OnPass(const Event& event);
    template <class Event>
    void OnSave(const Event& event);
    void OnControl(const PlayerControlBallEvent& event);
    void OnShot(const PlayerShootEvent& event);
    void OnGoal(const GoalEvent& event);
    void OnCorner(const CornerEvent& event);
    void OnBallWon(const PlayerWinTheBallEvent& event);
    void OnBallLost(const PlayerLossTheBallEvent& event);
    template <class Event>
    void OnOutOfPlay(const Event& event);
    /// Counts the pending shot of that side as on target; false when there is none.
    bool SettleShotOnTarget(int attackingTeamId);

    const MatchManager& match_;
    std::vector<Record> records_;
    std::array<TeamTally, 2> teams_;
    std::array<float, 2> possessionSeconds_{};
    /// Whose pass, and whose shot, has not come to anything yet. A shot is over once the ball is out of play or an
    /// outfield player has it.
    const PlayerBase* passer_ = nullptr;
    const PlayerBase* shooter_ = nullptr;
};

}  // namespace korvel::match
