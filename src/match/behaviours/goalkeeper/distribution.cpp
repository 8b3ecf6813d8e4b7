#include "match/behaviours/goalkeeper/distribution.h"

#include <algorithm>

#include "match/behaviours/goalkeeper/gk_settings.h"
#include "match/behaviours/goalkeeper/goalkeeper.h"
#include "match/players/ranking.h"

namespace korvel::behaviours {
namespace {

constexpr float kBallHoldTimeMin = 1.25f;
constexpr float kBallHoldTimeMax = 3.0f;
constexpr float kCloserOpponentRadius = 10.0f;

/// He kicks from so many metres out, and so many to the far side of the middle.
constexpr float kKickingSpotFromGoal = 8.0f;
constexpr float kKickingSpotOffCentre = 4.0f;

constexpr int kTargetMen = 3;
constexpr float kPuntOverhit = 15.0f;
/// Seconds from the drop to the swing.
constexpr float kBallHitDelay = 0.45f;
constexpr float kStandingSpeed = 0.1f;

/// Scaled time by which a keeper lets go of the ball that he holds in his hands.
float LetGoBy(const PlayerBase& keeper) {
    const auto* gk = dynamic_cast<const GK*>(&keeper);
    return gk != nullptr ? gk->CaughtAt() + match::GKSettings::Current().ballHoldTimeLimit : INFINITY;
}

}  // namespace

bool GKBallHoldStay::Behave(bool) {
    if (!Player().IsGKUntouchable() || !HasTheBall()) {
        holdUntil_.reset();
        return isDone_ = false;
    }
    if (isDone_) return false;

    if (!holdUntil_) holdUntil_ = Now() + random::Range(kBallHoldTimeMin, kBallHoldTimeMax);
    if (IsPressed()) holdUntil_ = Now() + 1.0f;
    // Somebody who will not back off cannot keep him waiting for ever.
    holdUntil_ = std::min(*holdUntil_, LetGoBy(Player()));
    Stop();
    TurnAlong(OwnGoal().direction);
    isDone_ = *holdUntil_ <= Now();
    return !isDone_;
}

bool GKBallHoldStay::IsPressed() const {
    return std::any_of(Context().opponents.begin(), Context().opponents.end(), [this](const PlayerBase* opponent) {
        return Distance(opponent->Position(), Position()) < kCloserOpponentRadius ||
               !Player().IsFrontOfMe(opponent->Position());
    });
}

bool GKGoToPenaltyPoint::Behave(bool) {
    if (!Player().IsGKUntouchable() || Player().SetPiece().isGoalKickHolder) {
        effort_.reset();
        return isDone_ = false;
    }
    if (isDone_) return false;

    const Vec3 spot =
        OwnGoal().position + OwnGoal().direction * kKickingSpotFromGoal + kForward * kKickingSpotOffCentre;
    if (!effort_) {
        effort_ = random::Range(0, 100) < 50 ? MovementType::BestHeCanDo : MovementType::Normal;
        isDone_ = !Player().IsFrontOfMe(spot);
    }
    isDone_ = isDone_ || Now() >= LetGoBy(Player()) || RunTo(spot, *effort_);
    return !isDone_;
}

PlayerBase* GKPassBehaviour::FindTargetMan() const {
    const match::Ranking forwards(
        Context().teammates, [this](const PlayerBase& teammate) { return &teammate != &Player(); },
        [this](const PlayerBase& teammate) { return -Player().XPower(teammate.Position()); });
    return forwards.PickAmongFirst(kTargetMen);
}

void GKPassBehaviour::PuntOver(const PlayerBase& teammate) const {
    Player().Cross(teammate.Position() + Normalized(teammate.Position() - Position()) * kPuntOverhit);
}

bool GKDegage::Behave(bool isAlreadyActive) {
    if (kickTime_ && !IsTheDropStillHis()) {
        // Once the dropped ball is somebody else's or has been put dead, going on with the volley would pull it back
        // into his hands from wherever it has got to.
        Finish();
        if (!HasTheBall()) Player().SetGKUntouchable(false);
        return false;
    }
    if (Player().SetPiece().isGoalKickHolder || (!HasTheBall() && !kickTime_)) return false;
    if (!isAlreadyActive && !kickTime_ && !Player().IsGKUntouchable()) return false;

    if (Player().MoveSpeed() > kStandingSpeed) {
        Stop();
        // Out of time, he lets go of the ball as he pulls up, and volleys it once he stands.
        if (kickTime_ || Now() < LetGoBy(Player())) return true;
    }
    if (!kickTime_) Drop();
    if (*kickTime_ > Now()) return true;

    if (target_ == nullptr) target_ = FindTargetMan();
    if (target_ == nullptr) return false;
    if (!TurnTo(target_->Position())) return true;

    const PlayerBase& target = *target_;
    Finish();
    TheBall().Hold(Player());
    PuntOver(target);
    return true;
}

bool GKDegage::IsTheDropStillHis() const {
    return TheBall().holderPlayer == nullptr && TheBall().lastHolder == &Player();
}

void GKDegage::Drop() {
    kickTime_ = Now() + kBallHitDelay;
    TheBall().Release();
    forceBehaviour = true;
}

void GKDegage::Finish() {
    kickTime_.reset();
    target_ = nullptr;
    forceBehaviour = false;
}

bool GKGoalKick::Behave(bool) {
    if (!Player().SetPiece().isGoalKickHolder) return false;

    if (const PlayerBase* target = FindTargetMan()) PuntOver(*target);
    return true;
}

bool GKSendAway::Behave(bool isAlreadyActive) {
    if (Player().SetPiece().isGoalKickHolder || Player().IsGKUntouchable() || !HasTheBall()) return false;

    if (!isAlreadyActive) target_ = FindTargetMan();
    if (target_ == nullptr) return false;
    if (!TurnTo(target_->Position())) return true;

    TheBall().Hold(Player());
    Player().Cross(std::exchange(target_, nullptr)->Position());
    return true;
}

}  // namespace korvel::behaviours
