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
class IMatchScenes;
class IPauseInput;
class PlayerBase;
class SetPieces;
class StatisticsManager;

/// The conductor of one match: its status, its clock, and the order in which scenes, sides and referees act.
class MatchManager : public SceneObjectSingleton<MatchManager> {
public:
    static constexpr int fieldEndX = Pitch::kLength;
    static constexpr int fieldEndY = Pitch::kWidth;
    static constexpr Vec2 SizeOfField{fieldEndX, fieldEndY};

    MatchManager();
    ~MatchManager() override;

    /// The home side defends `goalNet1` at x = 0, the away side `goalNet2`.
    GameTeam* GameTeam1 = nullptr;
    GameTeam* GameTeam2 = nullptr;
    GoalNet* goalNet1 = nullptr;
    GoalNet* goalNet2 = nullptr;
    Ball* ball = nullptr;
    /// By corner index: 0 and 1 at the home goal line, 2 and 3 at the other; the odd ones on the far side.
    std::array<Vec3, 4> cornerSpots, goalKickSpots;
    std::vector<Vec3> celebrationPoints;
    /// The goal areas, by the id of the side that defends them.
    std::array<BoxCollider*, 2> goalSpotColliders{};
    PhysicsMaterial PlayerColliderMaterial;

    /// Game minutes per second of scaled time.
    float matchSpeed = 0.5f;
    /// Real time from lining up to the whistle, and from the whistle to the kick-off.
    std::chrono::milliseconds refereeWhistleForKickOffDelay{1000};
    std::chrono::milliseconds kickOffAfterMilliSecs{1000};

    MatchStatus MatchFlags = MatchStatus::NotPlaying;
    int homeTeamScore = 0;
    int awayTeamScore = 0;
    /// Who kicks off next: 1 for the home side, 2 for the away side.
    int whichTeamStarted = 1;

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

    GameTeam& Side(int teamId) const { return teamId == 0 ? *GameTeam1 : *GameTeam2; }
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

    std::optional<MatchDetails> details_;
    std::vector<PlayerBase*> allPlayers_;
    std::array<PlayerEntry, 3> refereeEntries_;
    std::vector<std::unique_ptr<AbstractReferee>> referees_;
    GameTeam* userTeam_ = nullptr;
    std::unique_ptr<StatisticsManager> statistics_;
    std::unique_ptr<SetPieces> setPieces_;
    std::unique_ptr<IMatchScenes> scenes_;
    std::unique_ptr<IPauseInput> generalInput_;
    TaskOwner matchTasks_;
    std::array<float, 2> offsideLines_{};
    float minutes_ = 0.0f;
};

}  // namespace korvel::match
