#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "foundation/loading/singletons.h"
#include "match/flow/match_team.h"
#include "match/flow/pitch.h"

namespace korvel {
struct KickOffEvent;
}

namespace korvel::match {

class AbstractReferee;
class Ball;
class GameTeam;
class GoalNet;
class IPauseInput;
class MatchSceneManager;
class PlayerBase;
class SetPieces;
class StatisticsManager;

/// What a match is played on and with, made once with the match object.
struct MatchGround {
    GameTeam* home = nullptr;
    GameTeam* away = nullptr;
    /// The home side defends `homeGoal` at x = 0, the away side `awayGoal`.
    GoalNet* homeGoal = nullptr;
    GoalNet* awayGoal = nullptr;
    Ball* ball = nullptr;
    /// By corner index: 0 and 1 at the home goal line, 2 and 3 at the other; the odd ones on the far side.
    std::array<Vec3, 4> cornerSpots{}, goalKickSpots{};
    std::vector<Vec3> celebrationPoints;
    /// The goal areas, by the id of the side that defends them.
    std::array<BoxCollider*, 2> goalAreas{};
    PhysicsMaterial playerColliderMaterial;
};

/// The conductor of one match: its status, its clock, and the order in which scenes, sides and referees act.
class MatchManager : public SceneObjectSingleton<MatchManager> {
public:
    static constexpr int kFieldEndX = pitch::kLength;
    static constexpr int kFieldEndY = pitch::kWidth;
    static constexpr Vec2 kSizeOfField{kFieldEndX, kFieldEndY};

    MatchManager();
    ~MatchManager() override;

    /// Once, as the match object is built.
    void SetUp(MatchGround ground) { ground_ = std::move(ground); }
    const MatchGround& Ground() const { return ground_; }
    GameTeam& HomeSide() const { return *ground_.home; }
    GameTeam& AwaySide() const { return *ground_.away; }
    Ball& MatchBall() const { return *ground_.ball; }

    /// Game minutes per second of scaled time.
    float MatchSpeed() const { return matchSpeed_; }
    void SetMatchSpeed(float gameMinutesPerSecond) { matchSpeed_ = gameMinutesPerSecond; }

    MatchStatus Status() const { return status_; }
    /// The referee stops play for a restart: the clock stands still until its taker kicks.
    void StopPlay();
    /// The restart is arranged, and its taker may kick.
    void ReleaseTaker();
    /// The ball has been kicked, and play runs with the clock.
    void PlayOn();

    int Score(int teamId) const { return score_[teamId]; }
    /// Books a goal for the side. The home side's goals count toward the player's own goals too.
    void AwardGoal(int teamId);
    /// Play stops while a goal is celebrated.
    void StopForCelebration();
    /// After a goal: play waits on the conceding side, which kicks off from the centre spot once lined up.
    void KickOffAfterGoal(const GameTeam& conceding);
    /// The id of the side that kicks off next.
    int KickOffTeamId() const { return kickOffTeamId_; }

    float Minutes() const { return minutes_; }
    /// From creation on.
    const MatchDetails& CurrentMatchDetails() const { return *details_; }
    /// Null before creation.
    StatisticsManager* Statistics() const { return statistics_.get(); }
    /// The home side's players and then the away side's.
    const std::vector<PlayerBase*>& AllPlayers() const { return allPlayers_; }
    /// The near assistant, the middle referee and the far assistant.
    const std::vector<std::unique_ptr<AbstractReferee>>& Referees() const { return referees_; }
    /// Null when the computer plays both sides.
    GameTeam* UserTeam() const { return userTeam_; }

    GameTeam& Side(int teamId) const { return teamId == 0 ? HomeSide() : AwaySide(); }
    GameTeam& OpponentOf(const GameTeam& team) const;
    GoalNet& GoalOf(const GameTeam& team) const;
    /// The x of the offside line in front of that side's goal, which judges its opponents.
    float OffsideLineOf(const GameTeam& team) const;

    Task<> CreateMatch(MatchDetails details);
    /// Ends everything that belongs to the match: its people, its listeners and whatever it was waiting for.
    void ClearMatch();
    /// Lines both sides up around the ball, and whistles for the kick-off a little later.
    void PrePositionTeamsForKickOff();
    /// Who is credited with a goal that the side has just scored. Null only if it has no players.
    PlayerBase* GoalScorer(int scorerTeamId) const;

    /// Whether players without the ball may move in that situation.
    bool CanIMove(TeamBehaviour teamBehaviour) const;
    TeamBehaviour GetTeamEvent(const GameTeam& team) const;
    bool IsInGoalSpot(Vec3 position, int teamId) const;

    /// Flags those of the side who stand offside now. It never clears a flag.
    void AssignOffsides(const GameTeam& team, const PlayerBase& except);
    void ResetOffsides();
    /// Has everybody choose his behaviour afresh at his next step.
    void ResetBehaviours();
    void DelayBehaviourSelectionByReactionSkill();
    void SetGoalColliders(bool isOn);
    void SetOutColliders(bool isOn);

    /// Calls back after so much unscaled time, unless the match is cleared first.
    void WaitForMoment(float seconds, std::function<void()> onCompleted);
    /// Keeps a task until it ends or the match is cleared.
    void RunDuringMatch(Task<> task) { matchTasks_.Run(std::move(task)); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnKickOff(const KickOffEvent& event);

    void SetMinutes(float minutes);
    bool IsBallInMidfield() const;
    void BlowFinalWhistle();
    void MoveOffsideLines();
    void StepSides();
    void StepReferees();

    void FieldSides(MatchTeam home, MatchTeam away);
    Task<> CreateReferees();
    void BeginMatch();
    void ResetMatchState();

    MatchGround ground_;
    float matchSpeed_ = 0.5f;
    MatchStatus status_ = MatchStatus::NotPlaying;
    std::array<int, 2> score_{};
    int kickOffTeamId_ = 0;
    std::optional<MatchDetails> details_;
    std::vector<PlayerBase*> allPlayers_;
    std::array<PlayerEntry, 3> refereeEntries_;
    std::vector<std::unique_ptr<AbstractReferee>> referees_;
    GameTeam* userTeam_ = nullptr;
    std::unique_ptr<StatisticsManager> statistics_;
    std::unique_ptr<SetPieces> setPieces_;
    std::unique_ptr<MatchSceneManager> scenes_;
    std::unique_ptr<IPauseInput> generalInput_;
    TaskOwner matchTasks_;
    std::array<float, 2> offsideLines_{};
    float minutes_ = 0.0f;
};

}  // namespace korvel::match
