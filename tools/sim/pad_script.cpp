#include "sim/pad_script.h"

#include "engine/core/time.h"
#include "match/ball/ball.h"
#include "match/flow/pitch.h"
#include "match/team/game_team.h"
#include "presentation/cameras/camera_system.h"

namespace korvel::sim {
namespace {

using namespace match;

constexpr float kShootingRange = 19.0f;
/// An opponent this close, and not behind, is a reason to pass (m).
constexpr float kPressedDistance = 4.0f;
/// Real seconds between two taps.
constexpr double kThumbDelay = 0.35;
/// How far behind a keeper with the ball in his hands a player in the way stands, and how near that is enough (m).
constexpr float kBehindTheKeeper = 3.0f;
constexpr float kCloseEnough = 0.5f;

float DistanceToNearest(PlayerSpan players, Vec3 point) {
    float nearest = INFINITY;
    for (const PlayerBase* player : players) nearest = std::min(nearest, Distance(player->Position(), point));
    return nearest;
}

bool IsPressed(const PlayerBase& me) {
    return std::ranges::any_of(me.Context().opponents, [&](const PlayerBase* opponent) {
        return opponent->IsPhysicsEnabled() && Distance(opponent->Position(), me.Position()) < kPressedDistance &&
               me.IsFrontOfMe(opponent->Position(), -1.0f);
    });
}

/// Forward, free and a comfortable distance away, with nobody in between.
float WorthAsReceiver(const PlayerBase& mate, const PlayerBase& me) {
    const PlayerSpan opponents = me.Context().opponents;
    const float room = std::min(DistanceToNearest(opponents, mate.Position()), 6.0f);
    const float lane = std::min({DistanceToNearest(opponents, Lerp(me.Position(), mate.Position(), 0.3f)),
                                 DistanceToNearest(opponents, Lerp(me.Position(), mate.Position(), 0.65f)), 3.0f});
    const float awkwardness = std::abs(Distance(mate.Position(), me.Position()) - 13.0f);
    return 0.6f * me.XPower(mate.Position()) + 2.0f * room + 5.0f * lane - 0.7f * awkwardness;
}

}  // namespace

void PadScript::Play() {
    const PlayerBase* me = ControlledPlayer();
    const MatchStatus status = team_.Context().matchStatus;
    if (me == nullptr) return;

    if (me->IsHoldingBall() || status != MatchStatus::Playing) HoldTackle(false);
    const bool isInTheWay = manners_ == Manners::InTheWay;
    if (status == MatchStatus::Playing) {
        if (me->IsHoldingBall()) return Attack(*me);
        const PlayerBase* holder = team_.Context().ball->holderPlayer;
        if (holder == nullptr || !holder->IsGKUntouchable()) return WinTheBallBack(*me);
        return isInTheWay && !holder->IsTeammateOf(*me) ? StandBehind(*me, *holder) : BackOff(*me);
    }
    if (status == MatchStatus::WaitingForKickOff && me->IsHoldingBall()) {
        return takesRestarts_ ? TakeRestart(*me) : PushStick(Vec3(0.0f));
    }
    // Nobody can move before the restart is taken, so this only shows once it has been.
    if (isInTheWay) return GoTo(*me, team_.Context().ball->Position());
    PushStick(Vec3(0.0f));
}

void PadScript::TakeRestart(const PlayerBase& me) { PassTo(me, BestReceiver(me)); }

void PadScript::Attack(const PlayerBase& me) {
    const Vec3 toGoal = me.TargetGoalNet() - me.Position();
    const bool isInRange = Length(toGoal) < kShootingRange;
    if (!isInRange && IsPressed(me)) return PassTo(me, BestReceiver(me));

    PushStick(toGoal);
    if (isInRange) Tap(GamepadButton::West);
}

void PadScript::BackOff(const PlayerBase& me) {
    // A keeper holds on to the ball for as long as an opponent is near him, and a teammate is only in his way.
    HoldTackle(false);
    PushStick(pitch::kCentreSpot - me.Position());
}

void PadScript::StandBehind(const PlayerBase& me, const PlayerBase& keeper) {
    HoldTackle(false);
    GoTo(me, keeper.Position() - keeper.GoalDirection() * kBehindTheKeeper);
}

void PadScript::GoTo(const PlayerBase& me, Vec3 point) {
    const Vec3 way = Flat(point - me.Position());
    PushStick(Length(way) > kCloseEnough ? way : Vec3(0.0f));
}

void PadScript::WinTheBallBack(const PlayerBase& me) {
    const Ball& ball = *team_.Context().ball;
    const bool isOurs = team_.Context().teamBehaviour == TeamBehaviour::Attacking;
    const bool isMyOwnPass = isOurs && ball.lastHolder == &me && Length(ball.Velocity()) > 4.0f;
    PushStick((isMyOwnPass ? me.TargetGoalNet() : ball.BallPosition(me)) - me.Position());

    const float nearest = DistanceToNearest(team_.Context().teammates.subspan(1), ball.Position());
    const bool isOutOfIt = !me.IsPhysicsEnabled() || Distance(me.Position(), ball.Position()) > nearest + 4.0f;
    if (!isOurs && isOutOfIt) Tap(GamepadButton::LeftShoulder);

    // The tackle is asked for by a press, so each new player needs the button let go and pressed again.
    const bool wantsToTackle = team_.Context().teamBehaviour == TeamBehaviour::Defending;
    HoldTackle(wantsToTackle && (!isTackleHeld_ || me.Decisions().IsRunning(BehaviourId::InputTackleBehaviour)));
}

const PlayerBase* PadScript::ControlledPlayer() const {
    for (const PlayerBase* player : team_.gamePlayers) {
        if (team_.IsPlayerInputControlled(*player)) return player;
    }
    return nullptr;
}

const PlayerBase& PadScript::BestReceiver(const PlayerBase& me) const {
    return *std::ranges::max(team_.gamePlayers, {}, [&](const PlayerBase* mate) {
        const bool isAvailable = mate != &me && !mate->IsGK() && mate->IsPhysicsEnabled() && !mate->IsInOffside();
        return isAvailable ? WorthAsReceiver(*mate, me) : -INFINITY;
    });
}

void PadScript::PassTo(const PlayerBase& me, const PlayerBase& receiver) {
    // The stick has to be there a frame before the button.
    const Vec3 direction = receiver.Position() - me.Position();
    const bool isAimed = Length(aim_) > 0.0f && Angle(aim_, direction) < 10.0f;
    PushStick(direction);
    if (isAimed) Tap(GamepadButton::South);
}

void PadScript::PushStick(Vec3 worldDirection) {
    aim_ = Normalized(Flat(worldDirection));
    const Vec3 onScreen = glm::conjugate(presentation::CameraSystem::Current()->Heading()) * aim_;
    pad_.MoveStick({onScreen.x, onScreen.z});
}

void PadScript::HoldTackle(bool isHeld) {
    if (isHeld == std::exchange(isTackleHeld_, isHeld)) return;
    isHeld ? pad_.Press(GamepadButton::East) : pad_.Release(GamepadButton::East);
}

void PadScript::Tap(GamepadButton button) {
    if (Time::Real() < nextTap_) return;
    nextTap_ = Time::Real() + kThumbDelay;
    pad_.Tap(button);
}

}  // namespace korvel::sim
