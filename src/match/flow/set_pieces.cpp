/*
 * Decides which restart follows a ball that went out, and stages it. The event handlers look at
 * who touched the ball last and lead to Foul, GoalKick or Corner, which stop play and leave the
 * rearranging to a callback kPause seconds later. ArrangeFoul or ArrangeCorner then starts the
 * camera cut and places ball and players, and CutAndResume releases the taker after a second
 * pause. The ball must be in the taker's hold before that release.
 */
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
    log::Info(log::kMatch, "[Foul] {}", type);
    switch (type) {
        case FoulType::GoalKick: log::Info(log::kMatch, "MyPlay =============== Goal KickPlay"); break;
        case FoulType::Foul: log::Info(log::kMatch, "MyPlay =============== check this what is this"); break;
        case FoulType::ThrowIn: log::Info(log::kMatch, "MyPlay =============== Balls Out"); break;
    }
    if (type == FoulType::ThrowIn) return MatchClips().PlayThrowclip();
    MatchClips().PlayFoulgoalclip();
}

// A goal kick and a throw-in give the two sides the matching halves of a pair; a plain Foul
// ignores hasTheBall and puts both in Defending.
TeamBehaviour SituationAt(FoulType type, bool hasTheBall) {
    using enum TeamBehaviour;
    if (type == FoulType::GoalKick) return hasTheBall ? WaitingForTeamGK : WaitingForOpponentGK;
    if (type == FoulType::ThrowIn) return hasTheBall ? TeamThrowIn : OpponentThrowIn;
    return Defending;
}

// Pairs compare their first member first, so an outfield player beats a keeper whatever their
// long-ball values, and GetLongBall decides between players of the same kind. The result is
// dereferenced at once, so the team must have players.
PlayerBase& BestCrosser(const GameTeam& team) {
    return **MaxBy(team.gamePlayers, [](const PlayerBase* player) {
        return std::pair(IsOutfield(*player), player->GetMatchPlayer().GetLongBall());
    });
}

}  // namespace

SetPieces::SetPieces(MatchManager& match) : match_(match) {
    event_manager::Subscribe(*this, &SetPieces::OnThrowIn);
    event_manager::Subscribe(*this, &SetPieces::OnCorner);
}

bool SetPieces::TouchedLast(const GameTeam& team) const {
    const PlayerBase* toucher = match_.MatchBall().lastTouchedPlayer;
    return toucher != nullptr && toucher->Team() == &team;
}

GameTeam& SetPieces::DefenderOf(int cornerIndex) const { return match_.Side(cornerIndex < 2 ? 0 : 1); }

// The throw goes to side 1 if the home side touched the ball last, and to side 0 otherwise, which
// includes a ball that nobody has touched.
void SetPieces::OnThrowIn(const ThrowInEvent& event) {
    // A ball that leaves by the corner flag may already be past the goal line.
    Foul(FoulType::ThrowIn, pitch::KeepInside(event.position), match_.Side(TouchedLast(match_.HomeSide()) ? 1 : 0));
}

// For corner 3 the defender is side 1: a last touch by side 0 gives side 1 a goal kick, while
// anything else, even no toucher at all, gives side 0 the corner.
void SetPieces::OnCorner(const OutEvent& event) {
    if (TouchedLast(match_.OpponentOf(DefenderOf(event.part)))) {
        GoalKick(event.part);
    } else {
        Corner(event.part);
    }
}

void SetPieces::GoalKick(int cornerIndex) {
    // Sent before Foul stops play and the ball is reset, so that the speed is the one it went out
    // with.
    event_manager::Trigger(ShootWentOutEvent{.power = Length(match_.MatchBall().Velocity())});
    Foul(FoulType::GoalKick, match_.Ground().goalKickSpots[cornerIndex], DefenderOf(cornerIndex));
}

void SetPieces::Foul(FoulType type, Vec3 position, GameTeam& team) {
    Announce(type);
    match_.StopPlay();
    if (type == FoulType::GoalKick) match_.SetOutColliders(true);
    event_manager::Trigger(RefereeShortWhistleEvent{});
    match_.ResetOffsides();
    match_.WaitForMoment(kPause, [this, type, position, &team] { ArrangeFoul(type, position, team); });
}

void SetPieces::ArrangeFoul(FoulType type, Vec3 position, GameTeam& team) {
    // This only starts the cut; the release waits for the cut's callback and a further kPause, so
    // the placing below comes first.
    CutAndResume();
    if (type == FoulType::GoalKick) match_.SetOutColliders(false);
    match_.MatchBall().ResetBall(position);

    // A throw-in at z = 60 puts its taker at z = 59.75, while the ball is reset on the line
    // itself.
    const Vec3 takerSpot = pitch::KeepInside(position, kTakerMargin);
    // The whole side is placed before HandToTaker moves one of them to the ball; the other way
    // round, ReorderTeam would pull the taker back to his ordinary place.
    ReorderTeam(team, type, true, position);
    HandToTaker(team, type, position, takerSpot);
    ReorderTeam(match_.OpponentOf(team), type, false, takerSpot);
    match_.Statistics()->ResetPositions();
}

void SetPieces::ReorderTeam(const GameTeam& team, FoulType type, bool hasTheBall, Vec3 position) const {
    const TeamBehaviour situation = SituationAt(type, hasTheBall);
    log::Info(log::kMatch, "Reorder team with behaviour: {}", situation);
    const float offsideLine = match_.OffsideLineOf(match_.OpponentOf(team));
    for (PlayerBase* player : team.gamePlayers) {
        const Vec3 place = player->GetFieldPosition(situation, position, nullptr, offsideLine);
        const Vec3 spot = pitch::KeepInside(place, kPlayersMargin);
        PlacePlayer(*player, spot, position - spot);
    }
}

void SetPieces::HandToTaker(const GameTeam& team, FoulType type, Vec3 position, Vec3 takerSpot) const {
    const bool isGoalKick = type == FoulType::GoalKick;
    PlayerBase& taker =
        *NearestTo(position, team.gamePlayers, [&](const PlayerBase& player) { return isGoalKick || !player.IsGK(); });
    const Vec3 upfield = Normalized(team.Context().targetGoalNet->position - takerSpot);

    taker.SetPiece().isGoalKickHolder = isGoalKick;
    if (type == FoulType::ThrowIn) {
        taker.SetPiece().isThrowHolder = true;
        taker.Animator().SetBool(PlayerAnimatorVariable::ThrowInIdle, true);
    }
    // upfield has length 1, so a goal-kick taker stands a metre behind the spot, seen from the
    // goal he attacks, and faces that goal; the taker of another restart stands on the spot
    // itself.
    PlacePlayer(taker, isGoalKick ? takerSpot - upfield : takerSpot, upfield);
    match_.MatchBall().Hold(taker);
}

// Unlike Foul, this leaves the whistle to ArrangeCorner, so it sounds after the pause. The out
// colliders are on for that time and go off again when the players are arranged.
void SetPieces::Corner(int cornerIndex) {
    event_manager::Trigger(CornerEvent{.part = cornerIndex});
    log::Info(log::kMatch, "{}", cornerIndex);
    match_.StopPlay();
    match_.ResetOffsides();
    match_.SetOutColliders(true);
    match_.WaitForMoment(kPause, [this, cornerIndex] { match_.RunDuringMatch(ArrangeCorner(cornerIndex)); });
}

Task<> SetPieces::ArrangeCorner(int cornerIndex) {
    event_manager::Trigger(RefereeShortWhistleEvent{});
    // usual is read here, before the switch to the Corner camera further down, so it names the
    // view to return to.
    CutAndResume([this, usual = Stage().CurrentCameraType()] {
        // The user may have paused meanwhile and chosen another camera.
        if (Stage().CurrentCameraType() == "Corner") match_.RunDuringMatch(Stage().SwitchCamera(usual));
    });
    match_.SetOutColliders(false);
    match_.MatchBall().ResetBall(match_.Ground().cornerSpots[cornerIndex]);

    const GameTeam& attackers = match_.OpponentOf(DefenderOf(cornerIndex));
    PlayerBase& taker = BestCrosser(attackers);
    taker.SetPiece().isCornerHolder = true;
    match_.MatchBall().Hold(taker);
    for (const GameTeam* team : {&match_.HomeSide(), &match_.AwaySide()}) {
        if (team == &attackers) {
            CornerPrePosition(*team, &taker, AttackerCornerPositioning::Current().fieldPositions);
        } else {
            CornerPrePosition(*team, nullptr, DefenderCornerPositioning::Current().fieldPositions);
        }
    }
    // Everybody was just put on his corner spot at once, as for the other restarts: that jump is no running.
    match_.Statistics()->ResetPositions();

    co_await Stage().SwitchCamera("Corner");
    Stage().FocusToBall();
}

void SetPieces::CutAndResume(std::function<void()> onResumed) {
    const auto resume = [this, onResumed] {
        match_.ReleaseTaker();
        if (onResumed) onResumed();
    };
    // The cut belongs to the cameras, and may fade out after the match has gone.
    Stage().StartTransition([self = Handle(this), resume] {
        if (self) self->match_.WaitForMoment(kPause, resume);
    });
}

}  // namespace korvel::match
