/*
 * Gets rid of the ball by a pass, a cross or a clearance. The behaviours choose a receiver or a
 * point on the call where isAlreadyActive is false, store it, and turn toward it over later calls
 * until TurnTo reports that the player faces it; then the ball is struck. Entering with
 * isAlreadyActive true before a choice was made would use an empty pass or a null receiver. Losing
 * the ball ends any of them.
 */
#include "match/behaviours/onball/passing.h"

#include <algorithm>

#include "match/players/ranking.h"

namespace korvel::behaviours {
namespace {

/// Both by the crosser's field progress: the chance (percent) of a cross, and how far (m) it may be pulled back.
const AnimationCurve kCrossChance{{0.0f, 0.0f},  {0.5f, 0.5f},   {0.7f, 1.0f}, {0.8f, 10.0f},
                                  {0.9f, 30.0f}, {0.95f, 60.0f}, {1.0f, 90.0f}};
const Curve kMaxBackwardsDiff{{0.0f, 0.0f}, {0.85f, 0.0f}, {0.9f, 5.0f}, {0.93f, 12.0f}, {0.96f, 15.0f}, {1.0f, 20.0f}};
// This is tested on top of the sideways minimum: a man 15 m across must also be about 5.6 m away
// along the pitch to make 16 m.
constexpr float kMinCrossDistance = 16.0f;
constexpr float kMaxCrossXDiff = 20.0f;
constexpr float kMinCrossZDiff = 14.0f;

constexpr float kMaxProgressForClearance = 0.3f;
constexpr float kCentralBandHalfWidth = 22.0f;
constexpr float kMaxClearanceAngle = 80.0f;
constexpr float kMaxProgressForPanic = 0.2f;
constexpr float kRiskArea = 3.0f;

}  // namespace

void PlayPass(PlayerBase& passer, const match::PassTarget& pass) {
    passer.Plan().passingTarget = pass.receiver;
    if (pass.type != match::PassType::LongPass)
        return passer.Pass(pass.position, passer.SpeedModForPassing() * pass.power);

    // Aimed past its point, a lofted ball is still in the air when it gets there.
    const Vec3 line = pass.position - passer.Position();
    // The extra length grows with the power of the pass: where the curve gives 4 m, a power of 1.5
    // aims 6 m past the point.
    const float beyond = EngineSettings::Current().crossTargetAdditionNormalByDistance(Length(line)) * pass.power;
    passer.Cross(pass.position + Normalized(line) * beyond);
}

bool PassingBehaviour::Behave(bool isAlreadyActive) {
    if (!HasTheBall() || (!isAlreadyActive && !ChoosePass())) return false;

    SetUpKick(Acts::PassingToBetterOpportunity);
    // The kick does not end the behaviour by itself; it stops on a later call, when the player no
    // longer has the ball.
    if (TurnTo(pass_->position)) PlayPass(Player(), *pass_);
    return true;
}

bool PassingBehaviour::ChoosePass() {
    // Both limits are inclusive, and the default maximum of infinity means no upper limit.
    if (BallProgress() < conditions_.minBallProgress || BallProgress() > conditions_.maxBallProgress) return false;

    match::PlayerList candidates;
    for (PlayerBase* teammate : Context().teammates) {
        if (IsCandidate(*teammate)) candidates.push_back(teammate);
    }
    pass_ = match::FindPassTarget(Player(), candidates);
    if (pass_) log::Info(log::kBehaviours, "[PassingBehaviour] OptionName: {}", pass_->optionName);
    return pass_.has_value();
}

bool PassingBehaviour::IsCandidate(const PlayerBase& teammate) const {
    const auto toGoal = match::DistanceFrom(TargetGoal().position);
    // Equal distance is refused too, which also rules out the passer himself under this condition.
    if (conditions_.onlyIfCloserToGoalNet && toGoal(teammate) >= toGoal(Player())) return false;
    return !conditions_.frontXThreshold || Player().IsFrontOfMe(teammate.Position(), *conditions_.frontXThreshold);
}

bool CrossingBehaviour::Behave(bool isAlreadyActive) {
    if (!HasTheBall() || (!isAlreadyActive && !ChooseReceiver())) return false;

    Side().KeepPlayerBehavioursForAShortTime();
    Player().Decisions().currentAct = Acts::Crossing;
    if (!TurnTo(receiver_->Position())) return true;

    // The receiver was fixed at the start, but the ball goes to where he is now, not where he was
    // when chosen.
    Player().Cross(receiver_->Position());
    return false;
}

bool CrossingBehaviour::ChooseReceiver() {
    if (BallProgress() < minBallProgress_) return false;
    // At 0.9 progress with a multiplier of 1 the chance is 30, so a draw of 30 or more refuses.
    // The equals sign makes a chance of 0 refuse even a draw of 0. A new draw is made on each
    // attempt to start.
    if (kCrossChance(Player().PlayerFieldProgress()) * chanceMultiplier_ <= random::Range(0, 100)) return false;

    const match::Ranking receivers(
        Context().teammates, [this](const PlayerBase& teammate) { return IsInTheMiddle(teammate); },
        [](PlayerBase& teammate) {
            const bool isFree = !teammate.CanMyMarkersChaseMe(1.0f);
            // The score is negated because the lowest comes first. Being free is worth as much as
            // the whole length of the pitch: a free man at 0.7 scores -17 and beats a marked one
            // at 0.9 with -9.
            return -(10.0f * teammate.PlayerFieldProgress() + (isFree ? 10.0f : 0.0f));
        });
    receiver_ = receivers.First();
    if (receiver_ != nullptr) Player().Plan().passingTarget = receiver_;
    return receiver_ != nullptr;
}

bool CrossingBehaviour::IsInTheMiddle(const PlayerBase& teammate) const {
    const float middle = Context().MiddleZ();
    const Vec3 offset = Position() - teammate.Position();
    // The receiver must be over 1 m nearer the middle than the crosser. In the pull-back test a
    // positive value means he is behind: up to 0.85 progress he has to be strictly ahead, while at
    // 0.9 he may be almost 5 m back.
    return !teammate.IsInOffside() &&
           std::abs(teammate.Position().z - middle) < std::abs(Position().z - middle) - 1.0f &&
           std::abs(offset.x) < kMaxCrossXDiff && std::abs(offset.z) > kMinCrossZDiff &&
           Player().ToGoalXDirection() * offset.x < kMaxBackwardsDiff.Evaluate(Player().PlayerFieldProgress()) &&
           Length(offset) >= kMinCrossDistance;
}

bool Clearance::Clear() const {
    if (TurnTo(target_)) Player().Cross(target_);
    return true;
}

bool SendBallToSafe::Behave(bool isAlreadyActive) {
    // The density is a place along the pitch in metres and the progress a share from 0 to 1, so the density test never
    // refuses: the side and the ball, on average, would have to stand within a third of a metre of the home goal line.
    // Matches are tuned with the clearance as it plays, so the test stays as it is.
    if (!HasTheBall() || Side().TeamDensity() < BallProgress() || BallProgress() > kMaxProgressForClearance)
        return false;
    if (std::abs(Position().z - Context().MiddleZ()) > kCentralBandHalfWidth) return false;

    if (!isAlreadyActive) {
        const Quat turn = YawRotation(random::Range(-kMaxClearanceAngle, kMaxClearanceAngle));
        // The point is drawn once, because a new one on every call would keep moving the target
        // while he turns. Even at the widest angle the ball gains ground: 30 m at 80 degrees is
        // still about 5 m forward.
        target_ = Position() + turn * Player().GoalDirection() * random::Range(20.0f, 30.0f);
    }
    return Clear();
}

bool CriticalSendBallToSafe::Behave(bool isAlreadyActive) {
    if (!HasTheBall() || BallProgress() > kMaxProgressForPanic) return false;

    if (!isAlreadyActive) {
        // Pressure is tested only at the start, so a clearance under way goes on even if the
        // opponent backs off.
        if (!IsUnderPressure()) return false;
        // Aiming halfway between where he faces and the goal direction saves turning time: a
        // player facing 90 degrees away turns only 45.
        const Quat halfTurned = Slerp(LookRotation(Player().Direction()), LookRotation(Player().GoalDirection()), 0.5f);
        target_ = Position() + halfTurned * kForward * random::Range(26.0f, 38.0f);
    }
    return Clear();
}

bool CriticalSendBallToSafe::IsUnderPressure() const {
    return std::any_of(Context().opponents.begin(), Context().opponents.end(), [this](const PlayerBase* opponent) {
        // Opponents whose physics is switched off do not count as pressure, however near they are.
        return opponent->IsPhysicsEnabled() && Distance(opponent->Position(), Position()) < kRiskArea;
    });
}

}  // namespace korvel::behaviours
