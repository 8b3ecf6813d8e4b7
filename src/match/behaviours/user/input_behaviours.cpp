/*
 * Carries out the orders a user gives the player he controls: passes, corners, shots and tackles.
 * The methods read isTriggered and clear it in places, but never raise it themselves;
 * isAlreadyActive is what carries an action on over later ticks. A chosen pass or aim is kept
 * between calls, and dropped once he is found without the ball.
 */
#include "match/behaviours/user/input_behaviours.h"

#include "match/behaviours/offball/tackling.h"
#include "match/behaviours/onball/passing.h"
#include "match/behaviours/onball/restarts.h"
#include "match/players/ranking.h"

namespace korvel::behaviours {
namespace {

/// A teammate this many degrees or more off the stick is never the one that was meant.
constexpr float kWidestCone = 175.0f;

}  // namespace

bool AbstractInputPassBehaviour::Behave(bool isAlreadyActive) {
    // A pass that he lost the ball before playing must not be the next one he plays.
    if (!HasTheBall()) pass_.reset();
    // The exchange stands first so that it runs on every call. With the operands swapped, a press
    // during an active pass would stay set and start another one afterwards.
    if (!std::exchange(isTriggered, false) && !isAlreadyActive) return false;
    if (!Player().IsInputControlled() || !HasTheBall()) return false;

    if (Player().SetPiece().isCornerHolder) {
        TakeCorner(Player(), ChooseCornerTarget(Player()));
        return true;
    }

    // Chosen once and then kept, so moving the stick while he turns does not change the receiver.
    if (!pass_) pass_ = FindPass();
    if (!pass_) return false;
    log::Info(log::kBehaviours, "[InputPassBehaviour] OptionName: {}", pass_->optionName);
    log::Info(log::kBehaviours, "{} to {} at {}, power {}", pass_->type, pass_->receiver->Name(), pass_->position,
              pass_->power);
    if (!isAlreadyActive) return false;

    SetUpKick(Acts::InputPass);
    if (TurnTo(pass_->position)) PlayPass(Player(), *std::exchange(pass_, std::nullopt));
    return true;
}

PlayerBase* AbstractInputPassBehaviour::TeammateAimedAt() const {
    // Distance plays no part: a teammate 10 degrees off the stick at 40 m beats one 15 degrees off
    // at 5 m.
    const auto offStick = [this](const PlayerBase& teammate) {
        return Angle(teammate.Position() - Position(), inputDirection);
    };
    const auto isInCone = [&](const PlayerBase& teammate) {
        return &teammate != &Player() && offStick(teammate) < kWidestCone;
    };
    return match::Ranking(Context().teammates, isInCone, offStick).First();
}

std::optional<match::PassTarget> AbstractInputPassBehaviour::FindPass() const {
    PlayerBase* receiver = TeammateAimedAt();
    if (receiver == nullptr) return std::nullopt;

    std::optional<match::ThroughtPassPoint> best;
    for (const match::ThroughtPassPoint& point : match::FindPassPositions(Player(), *receiver)) {
        if (!point.option->enableUserInput || !point.option->Allows(passType_)) continue;
        // The strict comparison keeps the earlier point on a tie: of priorities 2, 5 and 5 the
        // second is taken.
        if (!best || point.option->priority > best->option->priority) best = point;
    }
    if (!best) return std::nullopt;
    return match::PassTarget(Player(), *receiver, *best, best->option->passTypes.front());
}

bool InputShootBehaviour::Behave(bool isAlreadyActive) {
    // An aim taken before he lost the ball is no good for his next shot.
    if (!HasTheBall()) aim_.reset();
    if (!isTriggered && !isAlreadyActive) return false;
    // Clears the order as well as refusing it, so that it does not come into force later, when he
    // is free or has the ball again.
    if (!IsFreeToAct() || !HasTheBall()) return isTriggered = false;

    if (!aim_) {
        if (!TakeAim()) return false;
        LogAim("[SHOULD SHOOT]");
    } else if (!isAlreadyActive) {
        return false;
    }

    LogAim("Shooting =>");
    if (!LineUp(Acts::InputShoot)) return true;

    Player().Shoot(ShotVelocity());
    aim_.reset();
    return true;
}

bool InputTackleBehaviour::Behave(bool isAlreadyActive) {
    if (!isTriggered && !isAlreadyActive) return false;
    if (!IsFreeToAct() || HasTheBall() || Context().teamBehaviour == TeamBehaviour::Attacking)
        return isTriggered = false;
    // Unlike the refusal above, this leaves the order standing, so the hunt can resume once the
    // teammate no longer has the ball.
    if (TeammateWithTheBall() != nullptr) return false;

    const PlayerBase* holder = TheBall().holderPlayer;
    const Vec3 meeting =
        holder != nullptr ? PlayerBase::Predicter(Player(), *holder) : TheBall().BallPosition(Player());
    // A slide needs a holder who is running at him and a meeting point within reach. In all other
    // cases, a loose ball included, he runs to the meeting point.
    if (holder != nullptr && IsRunningAt(*holder, Player()) && Distance(meeting, Position()) < kSlideDistance) {
        Player().Tackle();
        return true;
    }

    Player().Decisions().currentAct = Acts::GoingToTackle;
    RunTo(AvoidTeammates(meeting, 3.0f));
    return true;
}

}  // namespace korvel::behaviours
