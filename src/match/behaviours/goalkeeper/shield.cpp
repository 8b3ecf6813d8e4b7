#include "match/behaviours/goalkeeper/shield.h"

#include "match/behaviours/goalkeeper/gk_settings.h"
#include "match/behaviours/goalkeeper/poise.h"

namespace korvel::behaviours {
namespace {

/// How far (m) in front of the goal he means to stop a shot.
constexpr float kKeeperLineDistance = 2.0f;
/// He may come for a ball slower than this (m/s) even if it is heading for goal.
constexpr float kMaxBallSpeedToChase = 10.0f;
/// The share of his positioning error that shows, per metre to the ball.
constexpr float kMistakePerMetre = 0.1f * 0.2f;

/// He dives at a ball that is due within so many seconds and so many metres of the middle...
constexpr float kJumpBeforeSeconds = 0.6f;
constexpr float kMaxOffCentreToJump = 6.0f;
/// ...if he stands between these distances (m) from his line.
constexpr float kMinOffLineToJump = 0.25f;
constexpr float kMaxOffLineToJump = 5.0f;
constexpr float kLongestDive = 5.0f;
/// At a jump skill of 100: how long a dive takes him out (s), and the rate (1/s) at which it nears its target.
constexpr float kJumpExpireTime = 2.0f;
constexpr float kJumpingSpeed = 2.0f;

const AnimationCurve kReactionChanceBySkill{{0.0f, 65.0f}, {100.0f, 100.0f}};
const AnimationCurve kDiveErrorByPositioning{{0.0f, 2.0f}, {100.0f, 0.0f}};
const AnimationCurve kShortestDiveBySkill{{0.0f, 0.25f}, {100.0f, 5.0f}};

}  // namespace

bool GKShieldBehaviour::Behave(bool isAlreadyActive) {
    if (HasTheBall() || Player().SetPiece().isGoalKickHolder) {
        EndDive();
        return false;
    }
    if (dive_ && dive_->endTime < Now()) EndDive();
    if (dive_) {
        Fly();
        return true;
    }
    if (Length(TheBall().Velocity()) < kMaxBallSpeedToChase && BallChasingBehaviour::Behave(false)) return true;

    const std::optional<Vec3> crossing = WhereTheBallCrosses();
    if (crossing && ShouldIJump(*crossing) && ReactsInTime()) {
        StartDive(*crossing);
    } else if (crossing) {
        Trace("The ball crosses my line at {}, so I get across without a dive", *crossing);
        Guard(*crossing);
    } else if (AmITheChaser()) {
        BallChasingBehaviour::Behave(isAlreadyActive);
    } else {
        Guard(CoveringPosition());
    }
    return true;
}

std::optional<Vec3> GKShieldBehaviour::WhereTheBallCrosses() const {
    const Vec3 ball = Flat(TheBall().Position());
    const float x = OwnGoal().position.x + kKeeperLineDistance * OwnGoal().direction.x;
    const LineSegment2f keeperLine{{x, 0.0f, 0.0f}, Vec3(x, 0.0f, Context().fieldEndY)};
    const auto crossing = LineSegment2f{ball, ball + TheBall().Velocity()}.TryIntersect(keeperLine);
    return crossing ? std::optional(crossing->point) : std::nullopt;
}

bool GKShieldBehaviour::ShouldIJump(Vec3 crossing) const {
    const float secondsToGo = Distance(TheBall().Position(), crossing) / (Length(TheBall().Velocity()) + 1.0f);
    const float offLine = std::abs(crossing.x - Position().x);
    return std::abs(crossing.z - Context().MiddleZ()) <= kMaxOffCentreToJump && secondsToGo < kJumpBeforeSeconds &&
           offLine >= kMinOffLineToJump && offLine < kMaxOffLineToJump && Player().IsFrontOfMe(TheBall().Position()) &&
           Dot(OwnGoal().direction, TheBall().Velocity()) < 0.0f;
}

bool GKShieldBehaviour::ReactsInTime() const {
    return kReactionChanceBySkill(Skills().actualReaction) > random::Range(0, 100);
}

void GKShieldBehaviour::StartDive(Vec3 crossing) {
    const float reach = random::Range(kShortestDiveBySkill(Skills().actualJump), kLongestDive);
    dive_ = {MoveTowards(Position(), crossing, reach), Now() + kJumpExpireTime / (Skills().actualJump / 100.0f)};
    forceBehaviour = true;
    Trace("Diving from {} toward {} for the ball that crosses my line at {}", Position(), dive_->target, crossing);
    // Nothing steers him in the air, so the run he was on would carry him past the ball and along the grass.
    Player().InstantStop();

    using Clip = match::PlayerAnimatorVariable;
    const bool isToHisRight = (dive_->target.z < Position().z) == (Player().ToGoalXDirection() > 0.0f);
    Player().Animator().SetTrigger(isToHisRight ? Clip::GKJumpRight : Clip::GKJumpLeft);
    Player().Body().BodyObject().Get<IKeeperPoise>()->BeginSave(dive_->target);
}

void GKShieldBehaviour::Fly() const {
    const float error = kDiveErrorByPositioning(Skills().actualPositioning);
    const Vec3 target = dive_->target + kRight * random::Range(-error, error);
    const float share = Skills().actualJump / 100.0f * Context().deltaTime * kJumpingSpeed;
    Player().Body().SetInstantPosition(Lerp(Position(), target, share));
    TurnAlong(Player().GoalDirection());
}

void GKShieldBehaviour::EndDive() {
    if (dive_) Trace("Back on my feet");
    dive_.reset();
    forceBehaviour = false;
}

Vec3 GKShieldBehaviour::CoveringPosition() const {
    const Vec3 ballInASecond = Flat(TheBall().Position()) + TheBall().Velocity();
    const auto spot = match::GKSettings::Current().GKPosition(ballInASecond, BallProgress(), Context().fieldEndY);
    return {OwnGoal().position.x + spot.forward * OwnGoal().direction.x, 0.0f, spot.z};
}

void GKShieldBehaviour::Guard(Vec3 spot) const {
    FocusToBall();
    spot += Player().PositioningMistake() * Distance(Position(), Flat(TheBall().Position())) * kMistakePerMetre;
    spot.x = std::clamp<float>(spot.x, 0.0f, Context().fieldEndX);
    ShiftTo(spot);
}

}  // namespace korvel::behaviours
