#include "match/flow/set_pieces.h"

#include "engine/core/algorithms.h"
#include "engine/core/log.h"
#include "foundation/data/field_positions.h"
#include "foundation/startup/front_end_services.h"
#include "match/ball/ball.h"
#include "match/flow/match_events.h"
#include "match/flow/match_manager.h"
#include "match/flow/match_stage.h"
#include "match/players/ranking.h"
#include "match/statistics/statistics_manager.h"
#include "match/team/game_team.h"
#include "match/team/goal_net.h"
#include "match/team/line_up.h"

namespace korvel::match {
namespace {

/// Unscaled seconds from the award to the cut, and from the end of the cut to the restart.
constexpr float kPause = 1.0f;
/// How far (m) inside the lines the taker stands at least, and everybody else.
constexpr float kTakerMargin = 0.25f;
constexpr float kPlayersMargin = 2.0f;

void Announce(FoulType type) {
    Log::Info("[Foul] {}", type);
    switch (type) {
        case FoulType::GoalKick: Log::Info("MyPlay =============== Goal KickPlay"); break;
        case FoulType::Foul: Log::Info("MyPlay =============== check this what is this"); break;
        case FoulType::ThrowIn: Log::Info("MyPlay =============== Balls Out"); break;
    }
    if (type == FoulType::ThrowIn) return MatchClips().PlayThrowclip();
    MatchClips().PlayFoulgoalclip();
}

TeamBehaviour SituationAt(FoulType type, bool hasTheBall) {
    using enum TeamBehaviour;
    if (type == FoulType::GoalKick) return hasTheBall ? WaitingForTeamGK : WaitingForOpponentGK;
    if (type == FoulType::ThrowIn) return hasTheBall ? TeamThrowIn : OpponentThrowIn;
    return Defending;
}

PlayerBase& BestCrosser(const GameTeam& team) {
    return **MaxBy(team.GamePlayers, [](const PlayerBase* player) {
        return std::pair(IsOutfield(*player), player->GetMatchPlayer().GetLongBall());
    });
}

}  // namespace

SetPieces::SetPieces(MatchManager& match) : match_(match) {
    EventManager::Subscribe(*this, &SetPieces::OnThrowIn);
    EventManager::Subscribe(*this, &SetPieces::OnCorner);
}

bool SetPieces::TouchedLast(const GameTeam& team) const {
    const PlayerBase* toucher = match_.ball->LastTouchedPlayer;
    return toucher != nullptr && toucher->Team() == &team;
}

GameTeam& SetPieces::DefenderOf(int cornerIndex) const { return match_.Side(cornerIndex < 2 ? 0 : 1); }

void SetPieces::OnThrowIn(const ThrowInEvent& event) {
    // A ball that leaves by the corner flag may already be past the goal line.
    Foul(FoulType::ThrowIn, Pitch::KeepInside(event.Position), match_.Side(TouchedLast(*match_.GameTeam1) ? 1 : 0));
}

void SetPieces::OnCorner(const OutEvent& event) {
    if (TouchedLast(match_.OpponentOf(DefenderOf(event.Part)))) {
        GoalKick(event.Part);
    } else {
        Corner(event.Part);
    }
}

void SetPieces::GoalKick(int cornerIndex) {
    EventManager::Trigger(ShootWentOutEvent{.Power = Length(match_.ball->Velocity())});
    Foul(FoulType::GoalKick, match_.goalKickSpots[cornerIndex], DefenderOf(cornerIndex));
}

void SetPieces::Foul(FoulType type, Vec3 position, GameTeam& team) {
    Announce(type);
    match_.MatchFlags = MatchStatus::Freeze;
    if (type == FoulType::GoalKick) match_.SetOutColliders(true);
    EventManager::Trigger(RefereeShortWhistleEvent{});
    match_.ResetOffsides();
    match_.WaitForMoment(kPause, [this, type, position, &team] { ArrangeFoul(type, position, team); });
}

void SetPieces::ArrangeFoul(FoulType type, Vec3 position, GameTeam& team) {
    CutAndResume();
    if (type == FoulType::GoalKick) match_.SetOutColliders(false);
    match_.ball->ResetBall(position);

    const Vec3 takerSpot = Pitch::KeepInside(position, kTakerMargin);
    ReorderTeam(team, type, true, position);
    HandToTaker(team, type, position, takerSpot);
    ReorderTeam(match_.OpponentOf(team), type, false, takerSpot);
    match_.Statistics()->ResetPositions();
}

void SetPieces::ReorderTeam(const GameTeam& team, FoulType type, bool hasTheBall, Vec3 position) const {
    const TeamBehaviour situation = SituationAt(type, hasTheBall);
    Log::Info("Reorder team with behaviour: {}", situation);
    const float offsideLine = match_.OffsideLineOf(match_.OpponentOf(team));
    for (PlayerBase* player : team.GamePlayers) {
        const Vec3 place = player->GetFieldPosition(situation, position, nullptr, offsideLine);
        const Vec3 spot = Pitch::KeepInside(place, kPlayersMargin);
        PlacePlayer(*player, spot, position - spot);
    }
}

void SetPieces::HandToTaker(const GameTeam& team, FoulType type, Vec3 position, Vec3 takerSpot) const {
    const bool isGoalKick = type == FoulType::GoalKick;
    PlayerBase& taker =
        *NearestTo(position, team.GamePlayers, [&](const PlayerBase& player) { return isGoalKick || !player.IsGK(); });
    const Vec3 upfield = Normalized(team.Context().targetGoalNet->Position - takerSpot);

    taker.SetPiece().IsGoalKickHolder = isGoalKick;
    if (type == FoulType::ThrowIn) {
        taker.SetPiece().IsThrowHolder = true;
        taker.Animator().SetBool(PlayerAnimatorVariable::ThrowInIdle, true);
    }
    PlacePlayer(taker, isGoalKick ? takerSpot - upfield : takerSpot, upfield);
    match_.ball->Hold(taker);
}

void SetPieces::Corner(int cornerIndex) {
    EventManager::Trigger(CornerEvent{.Part = cornerIndex});
    Log::Info("{}", cornerIndex);
    match_.MatchFlags = MatchStatus::Freeze;
    match_.ResetOffsides();
    match_.SetOutColliders(true);
    match_.WaitForMoment(kPause, [this, cornerIndex] { match_.RunDuringMatch(ArrangeCorner(cornerIndex)); });
}

Task<> SetPieces::ArrangeCorner(int cornerIndex) {
    EventManager::Trigger(RefereeShortWhistleEvent{});
    CutAndResume([this, usual = Stage().CurrentCameraType()] {
        // The user may have paused meanwhile and chosen another camera.
        if (Stage().CurrentCameraType() == "Corner") match_.RunDuringMatch(Stage().SwitchCamera(usual));
    });
    match_.SetOutColliders(false);
    match_.ball->ResetBall(match_.cornerSpots[cornerIndex]);

    const GameTeam& attackers = match_.OpponentOf(DefenderOf(cornerIndex));
    PlayerBase& taker = BestCrosser(attackers);
    taker.SetPiece().IsCornerHolder = true;
    match_.ball->Hold(taker);
    for (const GameTeam* team : {match_.GameTeam1, match_.GameTeam2}) {
        if (team == &attackers) {
            CornerPrePosition(*team, &taker, AttackerCornerPositioning::Current().FieldPositions);
        } else {
            CornerPrePosition(*team, nullptr, DefenderCornerPositioning::Current().FieldPositions);
        }
    }
    // Everybody was just put on his corner spot at once, as for the other restarts: that jump is no running.
    match_.Statistics()->ResetPositions();

    co_await Stage().SwitchCamera("Corner");
    Stage().FocusToBall();
}

void SetPieces::CutAndResume(std::function<void()> onResumed) {
    const auto resume = [this, onResumed] {
        match_.MatchFlags = MatchStatus::WaitingForKickOff;
        if (onResumed) onResumed();
    };
    // The cut belongs to the cameras, and may fade out after the match has gone.
    Stage().StartTransition([self = Handle(this), resume] {
        if (self) self->match_.WaitForMoment(kPause, resume);
    });
}

}  // namespace korvel::match
