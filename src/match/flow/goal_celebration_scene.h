#pragma once

#include "match/flow/match_scenes.h"
#include "match/players/player_base.h"

namespace korvel {
struct GoalEvent;
}

namespace korvel::match {

/// Books a goal, sends the scorer to the corner with his friends after him, and restarts play.
class GoalCelebrationScene : public IMatchScene {
public:
    /// The longest the scorer may run for (scaled seconds).
    static constexpr float kCelebrationTime = 6.0f;

    explicit GoalCelebrationScene(MatchManager& match);
    ~GoalCelebrationScene() override;

    ESceneResult Update() override;

private:
    enum class Phase { Idle, Celebrating, Ending };

    void OnGoal(const GoalEvent& goal);
    void StartCelebration(PlayerBase& scorer);
    void ZoomInOnCelebrator() const;
    void Celebrate();
    void Restore();
    Task<> ShowScorers();

    /// The teammates nearest the celebration point, as they stand now.
    PlayerList Followers() const;

    MatchManager& match_;
    Phase phase_ = Phase::Idle;
    GameTeam* scorerTeam_ = nullptr;
    GameTeam* concedeTeam_ = nullptr;
    PlayerBase* celebrator_ = nullptr;
    Vec3 celebrationPoint_{0.0f};
    int followerCount_ = 0;
    float celebrationStartTime_ = 0.0f;
};

}  // namespace korvel::match
