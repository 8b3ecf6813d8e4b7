/*
 * Decides how a goalkeeper gets rid of the ball: he stands with it, runs to a kicking spot, drops
 * and punts it, takes a goal kick or crosses it to a teammate. A `Behave` that returns false
 * leaves the turn to another behaviour. The first two latch `isDone_` when finished, which lets
 * the punt have its turn, and the kicks share one way of choosing a teammate.
 */
#include "behaviours/goalkeeper/distribution.h"

#include <algorithm>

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

}  // namespace

// Once the wait is over `isDone_` keeps this behaviour out. Losing the ball or the untouchable
// state clears it, so the next catch draws a new wait.
bool GKBallHoldStay::Behave(bool) {
    if (!Player().IsGKUntouchable() || !HasTheBall()) {
        holdUntil_.reset();
        return isDone_ = false;
    }
    if (isDone_) return false;

    if (!holdUntil_) holdUntil_ = Now() + Random::Range(kBallHoldTimeMin, kBallHoldTimeMax);
    // Pressure sets the deadline to one second from now on each turn that it lasts. That can also
    // shorten the wait: with 2.5 seconds left, an opponent 9 metres away cuts it to 1.
    if (IsPressed()) holdUntil_ = Now() + 1.0f;
    Stop();
    TurnAlong(OwnGoal().Direction);
    isDone_ = *holdUntil_ <= Now();
    return !isDone_;
}

// An opponent who is not in front of the keeper counts at any distance.
bool GKBallHoldStay::IsPressed() const {
    return std::any_of(Context().opponents.begin(), Context().opponents.end(), [this](const PlayerBase* opponent) {
        return Distance(opponent->Position(), Position()) < kCloserOpponentRadius ||
               !Player().IsFrontOfMe(opponent->Position());
    });
}

bool GKGoToPenaltyPoint::Behave(bool) {
    if (!Player().IsGKUntouchable() || Player().IsGoalKickHolder) {
        effort_.reset();
        return isDone_ = false;
    }
    if (isDone_) return false;

    const Vec3 spot =
        OwnGoal().Position + OwnGoal().Direction * kKickingSpotFromGoal + kForward * kKickingSpotOffCentre;
    // The effort is drawn once for each run, so his pace does not change from turn to turn. A spot
    // that is not in front of him ends the run before it starts.
    if (!effort_) {
        effort_ = Random::Range(0, 100) < 50 ? MovementType::BestHeCanDo : MovementType::Normal;
        isDone_ = !Player().IsFrontOfMe(spot);
    }
    isDone_ = isDone_ || RunTo(spot, *effort_);
    return !isDone_;
}

// The keeper himself is filtered out. The result can be null, which callers have to test.
PlayerBase* GKPassBehaviour::FindTargetMan() const {
    const match::Ranking forwards(
        Context().teammates, [this](const PlayerBase& teammate) { return &teammate != &Player(); },
        [this](const PlayerBase& teammate) { return -Player().XPower(teammate.Position()); });
    return forwards.PickAmongFirst(kTargetMen);
}

void GKPassBehaviour::PuntOver(const PlayerBase& teammate) const {
    // The aim lies beyond the teammate on the line from the keeper: a man 40 metres away is aimed
    // at as if he stood at 55.
    Player().Cross(teammate.Position() + Normalized(teammate.Position() - Position()) * kPuntOverhit);
}

bool GKDegage::Behave(bool isAlreadyActive) {
    if (kickTime_ && !IsTheDropStillHis()) {
        // Going on with the kick would snatch the ball back from wherever it has got to.
        Finish();
        if (!HasTheBall()) Player().SetGKUntouchable(false);
        return false;
    }
    // Between the drop and the swing nobody holds the ball, so a set `kickTime_` has to count as
    // still being in the act.
    if (Player().IsGoalKickHolder || (!HasTheBall() && !kickTime_)) return false;
    if (!isAlreadyActive && !kickTime_ && !Player().IsGKUntouchable()) return false;

    if (Player().MoveSpeed() > kStandingSpeed) {
        Stop();
        return true;
    }
    if (!kickTime_) Drop();
    if (*kickTime_ > Now()) return true;

    if (target_ == nullptr) target_ = FindTargetMan();
    if (target_ == nullptr) return false;
    if (!TurnTo(target_->Position())) return true;

    // Taken before `Finish`, which clears `target_`.
    const PlayerBase& target = *target_;
    Finish();
    // `Drop` released the ball, so he must hold it again before he can cross it.
    TheBall().Hold(Player());
    PuntOver(target);
    return true;
}

bool GKDegage::IsTheDropStillHis() const {
    return TheBall().HolderPlayer == nullptr && TheBall().LastHolder == &Player();
}

void GKDegage::Drop() {
    kickTime_ = Now() + kBallHitDelay;
    TheBall().Release();
    ForceBehaviour = true;
}

void GKDegage::Finish() {
    kickTime_.reset();
    target_ = nullptr;
    ForceBehaviour = false;
}

bool GKGoalKick::Behave(bool) {
    if (!Player().IsGoalKickHolder) return false;

    if (const PlayerBase* target = FindTargetMan()) PuntOver(*target);
    return true;
}

bool GKSendAway::Behave(bool isAlreadyActive) {
    if (Player().IsGoalKickHolder || Player().IsGKUntouchable() || !HasTheBall()) return false;

    // The target is chosen on the first turn and kept while he turns towards it.
    if (!isAlreadyActive) target_ = FindTargetMan();
    if (target_ == nullptr) return false;
    if (!TurnTo(target_->Position())) return true;

    TheBall().Hold(Player());
    Player().Cross(std::exchange(target_, nullptr)->Position());
    return true;
}

}  // namespace korvel::behaviours
