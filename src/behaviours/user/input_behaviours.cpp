/*
 * Turns the user's pass, shoot and tackle commands into acts of the player he controls. A command
 * sets `IsTriggered`; the pass and the shot then keep their target in `pass_` or `aim_` while the
 * player turns towards it, and drop it when it is played or the ball is lost. The tackle keeps no
 * target and works out the meeting point anew on each turn.
 */
#include "behaviours/user/input_behaviours.h"

#include "behaviours/offball/tackling.h"
#include "behaviours/onball/passing.h"
#include "behaviours/onball/restarts.h"
#include "match/players/ranking.h"

namespace korvel::behaviours {
namespace {

/// A teammate this many degrees or more off the stick is never the one that was meant.
constexpr float kWidestCone = 175.0f;

}  // namespace

bool AbstractInputPassBehaviour::Behave(bool isAlreadyActive) {
    // A pass that he lost the ball before playing must not be the next one he plays.
    if (!HasTheBall()) pass_.reset();
    // The exchange runs first and clears the command whatever follows, so a press that cannot be
    // obeyed now is not remembered for later.
    if (!std::exchange(IsTriggered, false) && !isAlreadyActive) return false;
    if (!Player().IsInputControlled() || !HasTheBall()) return false;

    // A corner skips `FindPass`: its target is chosen by its own rule and it is taken at once.
    if (Player().SetPiece().IsCornerHolder) {
        TakeCorner(Player(), ChooseCornerTarget(Player()));
        return true;
    }

    if (!pass_) pass_ = FindPass();
    if (!pass_) return false;
    Log::Info("[InputPassBehaviour] OptionName: {}", pass_->optionName);
    Log::Info("{} to {} at {}, power {}", pass_->type, pass_->receiver->Name(), pass_->position, pass_->power);
    if (!isAlreadyActive) return false;

    SetUpKick(Acts::InputPass);
    // Turning can take several turns. The exchange empties `pass_` as the pass is played, so that
    // it cannot be played twice.
    if (TurnTo(pass_->position)) PlayPass(Player(), *std::exchange(pass_, std::nullopt));
    return true;
}

// Only the angle off the stick is ranked, and distance plays no part. A teammate 178 degrees off
// is not considered, so the result can be null even with others on the pitch.
PlayerBase* AbstractInputPassBehaviour::TeammateAimedAt() const {
    const auto offStick = [this](const PlayerBase& teammate) {
        return Angle(teammate.Position() - Position(), InputDirection);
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
        if (!point.option->EnableUserInput || !point.option->Allows(passType_)) continue;
        // The comparison is strict, so the earlier point wins a tie: of priorities 2, 5 and 5 the
        // second is kept.
        if (!best || point.option->Priority > best->option->Priority) best = point;
    }
    if (!best) return std::nullopt;
    return match::PassTarget(Player(), *receiver, *best, best->option->PassTypes.front());
}

bool InputShootBehaviour::Behave(bool isAlreadyActive) {
    // An aim taken before he lost the ball is no good for his next shot.
    if (!HasTheBall()) aim_.reset();
    if (!IsTriggered && !isAlreadyActive) return false;
    if (!IsFreeToAct() || !HasTheBall()) return IsTriggered = false;

    if (!aim_) {
        if (!TakeAim()) return false;
        LogAim("[SHOULD SHOOT]");
    } else if (!isAlreadyActive) {
        return false;
    }

    LogAim("Shooting =>");
    // True without a shot keeps the act going while he lines up; the aim stays as it was taken.
    if (!LineUp(Acts::InputShoot)) return true;

    Player().Shoot(ShotVelocity());
    aim_.reset();
    return true;
}

bool InputTackleBehaviour::Behave(bool isAlreadyActive) {
    if (!IsTriggered && !isAlreadyActive) return false;
    if (!IsFreeToAct() || HasTheBall() || Context().teamBehaviour == TeamBehaviour::Attacking)
        return IsTriggered = false;
    // Unlike the test above, this leaves the command standing, so it can still take effect once
    // the teammate has lost the ball.
    if (TeammateWithTheBall() != nullptr) return false;

    const PlayerBase* holder = TheBall().HolderPlayer;
    // With a holder he heads for where the two are predicted to meet, and with a loose ball for
    // the ball itself.
    const Vec3 meeting =
        holder != nullptr ? PlayerBase::Predicter(Player(), *holder) : TheBall().BallPosition(Player());
    // He slides only at a holder who is coming at him and within reach; in other cases he goes on
    // running.
    if (holder != nullptr && IsRunningAt(*holder, Player()) && Distance(meeting, Position()) < kSlideDistance) {
        Player().Tackle();
        return true;
    }

    Player().Decisions().CurrentAct = Acts::GoingToTackle;
    RunTo(AvoidTeammates(meeting, 3.0f));
    return true;
}

}  // namespace korvel::behaviours
