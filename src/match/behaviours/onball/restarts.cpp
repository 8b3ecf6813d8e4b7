/*
 * Takes kick-offs, throw-ins and corners. Each behaviour first checks that the player is the one
 * to take the restart, picks a receiver or a target on the call where isAlreadyActive is false,
 * and reuses it on later calls. They go on returning true after the ball is played; what ends them
 * is the match status, possession or the holder flag, which this code reads but does not change.
 */
#include "match/behaviours/onball/restarts.h"

#include "foundation/events/event_manager.h"
#include "match/flow/match_events.h"
#include "match/players/ranking.h"

namespace korvel::behaviours {
namespace {

using match::DistanceFrom;
using match::Ranking;

/// A corner is aimed into a box of these half sizes (m), centred this far in front of the goal.
constexpr Vec2 kCornerBox{8.0f, 16.0f};
constexpr float kGoalToCornerBox = 9.15f;
/// It is then drawn this share of the way to the nearest teammate, and hit so many metres through him.
constexpr float kCornerToTeammate = 0.8f;
constexpr float kCornerOverhit = 7.0f;
constexpr float kFieldProgressOfTheBox = 0.8f;

constexpr int kKickOffChoices = 4;
constexpr int kThrowInChoices = 5;

}  // namespace

Vec3 ChooseCornerTarget(const PlayerBase& taker) {
    // With the goal at x 100 and play toward it, the box is centred on 90.85 and the spot falls
    // between 82.85 and 98.85.
    Vec3 spot = taker.Context().targetGoalNet->position - taker.GoalDirection() * kGoalToCornerBox;
    spot.x += random::Range(-kCornerBox.x, kCornerBox.x);
    spot.z += random::Range(-kCornerBox.y, kCornerBox.y);

    // The result is dereferenced at once, so the list of teammates must not be empty.
    const Vec3 teammate = match::NearestTo(spot, taker.Context().teammates)->Position();
    // A spot 10 m from the teammate is drawn to 2 m from him, then moved 7 m along the line from
    // the taker to him.
    return Lerp(spot, teammate, kCornerToTeammate) + Normalized(teammate - taker.Position()) * kCornerOverhit;
}

void TakeCorner(PlayerBase& taker, Vec3 target) {
    taker.Cross(target);
    for (PlayerBase* teammate : taker.Context().teammates) {
        // Only those strictly beyond 0.8 are sent after the ball; the rest keep what they were
        // doing.
        if (teammate->PlayerFieldProgress() > kFieldProgressOfTheBox) {
            teammate->Decisions().ActivateBehaviour(BehaviourId::BallChasingWithoutCondition);
        }
    }
}

bool KickOffBehaviour::Behave(bool isAlreadyActive) {
    if (Context().matchStatus != match::MatchStatus::WaitingForKickOff || !HasTheBall()) return false;

    if (!isAlreadyActive) {
        // The list includes the taker, who would otherwise rank first at distance zero.
        const auto isOther = [this](const PlayerBase& teammate) { return &teammate != &Player(); };
        receiver_ = Ranking(Context().teammates, isOther, DistanceFrom(Position())).PickAmongFirst(kKickOffChoices);
    }
    // The receiver is recorded only once PassToTarget reports true; until then the call is
    // repeated with the same man.
    if (receiver_ != nullptr && Player().PassToTarget(Context().deltaTime, receiver_->Position())) {
        Player().Plan().passingTarget = receiver_;
    }
    return true;
}

bool ThrowInBehaviour::Behave(bool isAlreadyActive) {
    if (!Player().SetPiece().isThrowHolder) return false;

    if (!isAlreadyActive) {
        const auto canTake = [this](const PlayerBase& teammate) { return &teammate != &Player() && !teammate.IsGK(); };
        receiver_ = Ranking(Context().teammates, canTake, DistanceFrom(Position())).PickAmongFirst(kThrowInChoices);
    }
    if (receiver_ == nullptr) return true;

    Player().Decisions().currentAct = Acts::ThrowIn;
    if (!TurnTo(receiver_->Position())) return true;

    Player().Cross(receiver_->Position());
    Player().Plan().passingTarget = receiver_;
    // The event goes out last, when the ball has been thrown and its receiver recorded.
    event_manager::Trigger(match::PlayerThrowInEvent{&Player()});
    return true;
}

bool CornerBehaviour::Behave(bool isAlreadyActive) {
    if (!Player().SetPiece().isCornerHolder) return false;

    if (!isAlreadyActive) {
        // Since the target holds random parts, it is drawn once and kept for as long as the
        // behaviour stays active.
        target_ = ChooseCornerTarget(Player());
        log::Info(log::kBehaviours, "Corner target is {}", target_);
    }
    Player().Decisions().currentAct = Acts::ThrowIn;
    TakeCorner(Player(), target_);
    return true;
}

}  // namespace korvel::behaviours
