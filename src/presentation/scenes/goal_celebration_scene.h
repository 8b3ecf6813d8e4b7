#pragma once

#include "match/players/player_base.h"
#include "presentation/scenes/match_scenes.h"

namespace korvel {
struct GoalEvent;
}

namespace korvel::presentation {

/// Books a goal, sends the scorer to the corner with his friends after him, and restarts play.
class GoalCelebrationScene : public IMatchScene {
public:
    static constexpr float CELEBRATION_ZOOM_MULTIPLIER = 0.1f;
    /// The longest the scorer may run for (scaled seconds).
    static constexpr float CELEBRATION_TIME = 6.0f;

    explicit GoalCelebrationScene(match::MatchManager& match);
    ~GoalCelebrationScene() override;

    ESceneResult Update() override;

private:
    enum class Phase { Idle, Celebrating, Ending };

    void OnGoal(const GoalEvent& goal);
    void RaiseScore(bool isAwayGoal);
    void StartCelebration(match::PlayerBase& scorer);
    void ZoomInOnCelebrator() const;
    void Celebrate();
    void Restore();
    Task<> ShowScorers();

    /// The teammates nearest the celebration point, as they stand now.
    match::PlayerList Followers() const;

    match::MatchManager& match_;
    Phase phase_ = Phase::Idle;
    match::GameTeam* scorerTeam_ = nullptr;
    match::GameTeam* concedeTeam_ = nullptr;
    match::PlayerBase* celebrator_ = nullptr;
    Vec3 celebrationPoint_{0.0f};
    int followerCount_ = 0;
    float celebrationStartTime_ = 0.0f;
};

}  // namespace korvel::presentation
