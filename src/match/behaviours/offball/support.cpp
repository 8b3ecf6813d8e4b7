/*
 * Steers players who are off the ball while their side attacks. Apart from the run after a pass, a
 * behaviour makes its choice on the call where isAlreadyActive is false, keeps it in a member, and
 * steers by it on later calls, so the first call has to come with false. Returning false gives the
 * behaviour up, whether a condition failed or the target was reached. Joining the attack and
 * marking share one pairing of defenders with opponents, so a player far enough upfield with an
 * opponent to watch does not join in.
 */
#include "match/behaviours/offball/support.h"

#include "engine/core/algorithms.h"
#include "engine/physics/physics.h"
#include "match/players/ranking.h"
#include "match/players/tags.h"
#include "match/team/tactics.h"

namespace korvel::behaviours {
namespace {

using match::Ranking;

constexpr int kMaxMarking = 3;
constexpr float kMinBallProgress = 0.5f;
/// How far goal-side (m) the last men are marked.
constexpr float kMarkingDistance = 5.0f;

/// A run in behind starts this near (m) to the holder, and between these distances from the offside line.
constexpr float kMaxDistanceToHolder = 30.0f;
// Both ends are excluded: 7 m from the line qualifies, exactly 5 m or 10 m does not.
constexpr float kMinDistanceToOffsideLine = 5.0f;
constexpr float kMaxDistanceToOffsideLine = 10.0f;

constexpr float kPassOptionRange = 10.0f;
// Together with the x difference below, this leaves room for less than about 11.2 m sideways,
// since 15² - 10² = 125.
constexpr float kPassOptionMaxDistance = 15.0f;
constexpr float kPassOptionMinXDifference = 10.0f;
constexpr float kPassOptionDelay = 10.0f;
constexpr int kPassOptionSpotsTried = 3;
constexpr Vec3 kFreeSpaceHalfExtents{3.0f, 1.0f, 3.0f};
// The diagonals are not normalised, so at a range of 10 m they give spots about 14.1 m from the
// holder.
constexpr std::array<Vec3, 8> kPassOptionDirections{
    {{1, 0, 0}, {1, 0, 1}, {1, 0, -1}, {-1, 0, 0}, {-1, 0, 1}, {-1, 0, -1}, {0, 0, 1}, {0, 0, -1}}};

/// Seconds that a passer runs on, by his side's ball progress.
const AnimationCurve kRunOnTime{{0.0f, 4.0f}, {0.5f, 7.0f}, {1.0f, 10.0f}};

// The holder may stand in the box, but he must be the sole body there. Two bodies make the spot
// taken even if one of them is his.
bool IsFreeBut(const PlayerBase& holder, Vec3 spot) {
    const auto bodies = physics::OverlapBox(spot, kFreeSpaceHalfExtents, kNoRotation, Layer(match::tags::kPlayerLayer));
    return bodies.empty() || (bodies.size() == 1 && &bodies[0]->Owner() == &holder.Body().BodyObject());
}

}  // namespace

// Both lists are sorted with the lowest score first and matched rank by rank. Opponents' progress
// is negated, so one at 0.8 scores -0.8 and comes before one at 0.6. Keepers and offside opponents
// are dropped before ranking, so the next man moves up a rank.
const PlayerBase* AbstractTeammatesShouldBeware::ThreatToBeware() const {
    const Ranking defenders(Context().teammates, match::IsOutfield, std::mem_fn(&PlayerBase::PlayerFieldProgress));
    const Ranking threats(
        Context().opponents, [](const PlayerBase& opponent) { return !opponent.IsGK() && !opponent.IsInOffside(); },
        [](const PlayerBase& opponent) { return -opponent.PlayerFieldProgress(); });

    // The shortest list sets the limit: with two onside opponents, the third deepest defender gets
    // null.
    for (int rank = 0; rank < std::min({kMaxMarking, defenders.Size(), threats.Size()}); ++rank) {
        if (defenders[rank].player == &Player()) return threats[rank].player;
    }
    return nullptr;
}

bool AbstractTeammatesShouldBeware::IsSideAttackingHigh() const {
    return ShouldIAttackWhenNotHoldingTheBall() && BallProgress() >= kMinBallProgress;
}

// The place is worked out once, at the start, while the conditions for joining are tested again on
// every call.
bool JoinTheAttackBehaviour::Behave(bool isAlreadyActive) {
    if (!IsSideAttackingHigh() || Player().CaughtInOffside()) return false;
    if (!isAlreadyActive) {
        // Looking one step ahead keeps a player who is right at the line from starting a run that
        // would put him offside at once.
        const Vec3 stepAhead = Position() + Player().GoalDirection();
        if (PlayerBase::IsPositionOffside(stepAhead, TargetGoal(), Context().offsideLine)) return false;
        target_ = AttackingPosition();
    }
    if (!CanIJoinAttack() || IsTheBallGoingOutside()) return false;
    if (Position().x < 1.0f || Position().x > Context().fieldEndX - 1.0f) return false;

    // The adjusted target is stored, so each call avoids teammates from where the last one left
    // off.
    target_ = AvoidTeammates(target_, 5.0f);
    Player().Decisions().currentAct = Acts::JoinTheAttack;
    return !RunTo(target_, BallProgress() < 0.55f ? MovementType::Normal : MovementType::BestHeCanDo);
}

// The line to push up to lies between the ball and the offside line. With the ball at x 60, the
// line at 80, progress 0.6 and a percentage of 0.5, the share is 0.3 and gives 66, before the
// goal's direction is taken off. Only x is drawn toward it. The last step then draws the whole
// place toward the goal.
Vec3 JoinTheAttackBehaviour::AttackingPosition() const {
    const float progress = BallProgress();
    const float line = Lerp(TheBall().Position().x, Context().offsideLine, progress * ballToOffsideLinePercentage_) -
                       OwnGoal().direction.x;
    Vec3 place = PlaceInShape(Context().teamBehaviour);
    place.x = Lerp(place.x, line, joinPower_ * Side().team.teamTactics->joinAttackPowerByFieldProgressCurve(progress));
    // The enum value is the index into the curves, so the order of ForwardCurve has to match the
    // order in the settings.
    return Lerp(place, TargetGoal().position, Settings().joinTheAttackCurves[static_cast<int>(curve_)](progress));
}

bool JoinTheAttackBehaviour::CanIJoinAttack() {
    if (AmITheChaser()) return false;
    // Up to 0.35 progress a player may join whatever the pairing says, and the two rankings are
    // not even built. Beyond that he must have nobody to watch.
    return Player().PlayerFieldProgress() <= 0.35f || ThreatToBeware() == nullptr;
}

bool MarkTheLastGuy::Behave(bool isAlreadyActive) {
    if (!IsSideAttackingHigh()) return false;
    // The opponent is held for the whole spell, so a change in the rankings does not make the
    // marker switch men midway.
    if (!isAlreadyActive) threat_ = ThreatToBeware();
    if (threat_ == nullptr) return false;

    Player().Decisions().currentAct = Acts::MarkTheLastGuy;
    const Vec3 goalSide = threat_->Position() + Normalized(OwnGoal().position - threat_->Position()) * kMarkingDistance;
    const Vec3 target = AvoidTeammates(goalSide, 3.0f);
    FocusToBall();
    ShiftTo(target);
    return true;
}

bool RunBehindDefenseLineBehaviour::Behave(bool isAlreadyActive) {
    const PlayerBase* holder = TeammateWithTheBall();
    // The assignment is also the return value: it drops the force flag and ends the run in one go.
    if (holder == nullptr || Player().IsInOffside()) return forceBehaviour = false;

    if (!isAlreadyActive) {
        const float toLine = std::abs(Position().x - Context().offsideLine);
        if (toLine <= kMinDistanceToOffsideLine || toLine >= kMaxDistanceToOffsideLine) return false;
        if (Distance(Position(), holder->Position()) >= kMaxDistanceToHolder) return false;
        // The stride is fixed at the start and added to the current position on each call, so the
        // target stays 5 m ahead and the run has no point of arrival.
        stride_ = Normalized(TargetGoal().position - Position()) * 5.0f;
        forceBehaviour = true;
    }

    Player().Decisions().currentAct = Acts::RunningBehindTheDefenseLine;
    RunTo(AvoidTeammates(Position() + stride_, 5.0f));
    return true;
}

bool BecomeAPassOptionBehaviour::Behave(bool isAlreadyActive) {
    // ChooseSpot runs only when starting, and it has side effects: it sets the target and begins
    // the delay before the next choice.
    if (HasTheBall() || (!isAlreadyActive && !ChooseSpot())) return false;
    if (Player().IsInOffside() || IsTheBallGoingOutside()) return false;

    target_ = AvoidTeammates(target_, 5.0f);
    if (!ShiftTo(target_)) return true;

    log::Info(log::kBehaviours, "[BECOMEAPASSOPTION] Become a pass option reached.");
    return false;
}

bool BecomeAPassOptionBehaviour::ChooseSpot() {
    const PlayerBase* holder = TeammateWithTheBall();
    // The delay starts only once a spot is found, so a failed search can be repeated on the next
    // call. After a choice at 100 s, the next is possible just after 110 s.
    if (holder == nullptr || nextPassOption_ >= Now() || !IsTheOneToShowFor(*holder)) return false;
    const std::optional<Vec3> spot = FreeSpotAround(*holder);
    if (!spot) return false;

    log::Info(log::kBehaviours, "[BECOMEAPASSOPTION] Become a pass option started.");
    target_ = *spot;
    nextPassOption_ = Now() + kPassOptionDelay;
    Player().Decisions().currentAct = Acts::BecomeAPassOption;
    return true;
}

// Only the nearest teammate who qualifies shows, which keeps several from coming at once. With the
// holder at x 50, a man at x 61 and 5 m across is 12.1 m away and qualifies, while one at x 58 is
// too level. The holder rules himself out with an offset of zero.
bool BecomeAPassOptionBehaviour::IsTheOneToShowFor(const PlayerBase& holder) const {
    const auto couldShow = [&](const PlayerBase& teammate) {
        const Vec3 offset = teammate.Position() - holder.Position();
        return !teammate.IsGK() && Length(offset) < kPassOptionMaxDistance &&
               std::abs(offset.x) > kPassOptionMinXDifference;
    };
    return match::NearestTo(holder.Position(), Context().teammates, couldShow) == &Player();
}

std::optional<Vec3> BecomeAPassOptionBehaviour::FreeSpotAround(const PlayerBase& holder) const {
    std::array spots = kPassOptionDirections;
    for (Vec3& spot : spots) spot = holder.Position() + spot * kPassOptionRange;
    // Sorting by distance from the player means he tries the spots on his own side of the holder
    // first. If the nearest three fail, the other five are not looked at.
    StableSortBy(spots, [this](Vec3 spot) { return Distance(spot, Position()); });

    for (const Vec3& spot : std::span(spots).first(kPassOptionSpotsTried)) {
        const bool isOnPitch =
            spot.x > 0.0f && spot.x < Context().fieldEndX && spot.z >= 0.0f && spot.z < Context().fieldEndY;
        if (isOnPitch && IsFreeBut(holder, spot)) return spot;
    }
    return std::nullopt;
}

bool PassAndRunBehaviour::Behave(bool isAlreadyActive) {
    if (!isAlreadyActive || !ShouldIAttackWhenNotHoldingTheBall()) return forceBehaviour = false;

    // forceBehaviour doubles as the mark that the run has begun, so the clock is set once. With
    // ball progress at 0.5, he has 7 seconds.
    if (!forceBehaviour) runUntil_ = Now() + kRunOnTime(BallProgress());
    // RunOn comes last because it moves the player; it must not be reached once time is up or he
    // has become the chaser.
    return forceBehaviour = runUntil_ >= Now() && !AmITheChaser() && RunOn();
}

bool PassAndRunBehaviour::RunOn() {
    Player().Decisions().currentAct = Acts::PassAndRun;
    // An offside player keeps the behaviour but gets no new target until he is onside again.
    if (Player().IsInOffside()) return true;

    const float pull = GoalwardPull(ForwardCurve::MostlyStraight, Player().PlayerFieldProgress());
    // A pull of 0 aims 5 m along the own goal's direction, and a pull of 1 aims at the target goal
    // itself.
    const Vec3 target = Lerp(Position() + OwnGoal().direction * 5.0f, TargetGoal().position, pull);
    // Keeping the target in the field comes last, since stepping round a teammate could push it
    // over the line.
    return !RunTo(Context().KeepInField(AvoidTeammates(target, 3.0f)));
}

}  // namespace korvel::behaviours
