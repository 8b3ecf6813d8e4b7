/*
 * Works out which players of a side go for a loose ball, and steers those who do. On entry Behave
 * asks AmITheChaser, which ranks the side by BallChasingDistance, weighs the result against
 * opponents already chasing, and has its answer kept in chase_ for later ticks. Whether the ball
 * is still loose and whether a teammate is too close are tested again on each call, so a chase can
 * end early. The distance left in chasingDistance_ is what the other side reads when it makes its
 * own choice.
 */
#include "match/behaviours/offball/ball_chasing.h"

#include <algorithm>

#include "match/players/ranking.h"

namespace korvel::behaviours {
namespace {

/// The n-th best placed player joins a chase only from within n times this effort.
constexpr float kLimitChasersByDistance = 10.0f;
/// Two chasers keep this far apart (m), less so near their own goal.
constexpr float kMaxChasersDistanceToEachOther = 10.0f;
const AnimationCurve kSpacingRelief{{0.0f, 7.0f}, {0.25f, 3.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};

constexpr float kFocusToBallAfterHeight = 3.0f;
constexpr float kMaxBallHeightForCaution = 0.3f;
constexpr float kMaxProgressForCaution = 0.5f;
/// The share of the way to his own goal that a cautious chaser drops, by his field progress.
const AnimationCurve kCautionByFieldProgress{{0.0f, 0.05f}, {0.4f, 0.09f}, {0.6f, 0.06f}, {1.0f, 0.03f}};

}  // namespace

// Adds the ball's way to the meeting point to his own, so of two equal runs the one that meets the
// ball sooner is cheaper: 6 m for the ball and 8 m for him make 14 before the additions. Lower is
// better.
float BallChasingBehaviour::BallChasingDistance(const PlayerBase& player) {
    const Ball& ball = *player.Context().ball;
    const Vec3 meeting = ball.BallPosition(player);
    const Vec3 underBall = Flat(ball.Position());
    return Distance(meeting, underBall) + Distance(meeting, player.Position()) +
           Settings().ballChasingChaserToBallDistanceAdditionCurve(Distance(player.Position(), underBall)) +
           (player.IsGK() ? Settings().ballChasingDistanceGkAddition : 0.0f);
}

bool BallChasingBehaviour::Behave(bool isAlreadyActive) {
    if (!IsTheBallThereToBeWon()) return false;
    if (!isAlreadyActive) {
        chase_ = AmITheChaser();
        if (!chase_) return false;
    }

    // A keeper can find himself chasing without having decided to. He then goes carefully, and not flat out.
    const Chase chase = chase_.value_or(Chase{.withCaution = true});
    const char* decision = !chase_ ? "None" : chase.withCaution ? "ChaserTrueButCaution" : "ChaserTrue";
    Trace("Chasing active with ({}, {})", decision, chase.gap);
    if (!EnvironmentCheckForChasing()) {
        Trace("Environment is not suitable for chasing.");
        return false;
    }
    if (IsTheBallGoingOutside()) {
        Trace("Ball is going outside, no need for chasing.");
        return false;
    }

    // The share is taken of the whole way from the meeting point to his goal: at field progress
    // 0.4 it is 0.09, so with 30 m between them he aims 2.7 m goal-side of the ball.
    const float drop = chase.withCaution ? kCautionByFieldProgress(Player().PlayerFieldProgress()) : 0.0f;
    Player().Decisions().currentAct =
        chase.withCaution ? Acts::GoingToGetTheBall_WithCaution : Acts::GoingToGetTheBall_BallChasing;
    ChaseTo(Lerp(TheBall().BallPosition(Player(), chase.gap), OwnGoal().position, drop),
            chase_ ? MovementType::BestHeCanDo : MovementType::Normal);
    return true;
}

bool BallChasingBehaviour::IsTheBallThereToBeWon() const {
    return TheBall().holderPlayer == nullptr && IsRoughValidated() && !Player().CaughtInOffside();
}

void BallChasingBehaviour::ChaseTo(Vec3 point, MovementType effort) const {
    if (TheBall().Position().y <= kFocusToBallAfterHeight) {
        RunTo(point, effort);
    } else {
        ShiftTo(point, effort);
        TurnTo(TheBall().Position());
    }
}

// Also records chasingDistance_, as -1 when he is not chosen. The test for being beaten to the
// ball asks for a distance above zero, so opponents do not grow cautious because of him.
std::optional<BallChasingBehaviour::Chase> BallChasingBehaviour::AmITheChaser() {
    const std::optional<float> distance = DistanceIfChosen();
    chasingDistance_ = distance.value_or(-1.0f);
    if (!distance) return std::nullopt;
    Trace("We should chase, our chasing distance is {}", *distance);

    std::optional<float> bestRival;
    bool isBeatenToIt = false;
    for (const PlayerBase* opponent : Context().opponents) {
        const IBallChasing* rival = opponent->Decisions().ActiveChase();
        if (rival == nullptr) continue;
        const float theirs = rival->ChasingDistance();
        bestRival = std::min(bestRival.value_or(theirs), theirs);
        isBeatenToIt |= theirs > 0.0f && theirs < *distance;
    }

    // Being beaten to the ball is not enough for caution: from half-way up the field, or for a
    // cross or a ball 0.3 m up or higher, he still goes all out.
    const bool withCaution = isBeatenToIt && Player().PlayerFieldProgress() < kMaxProgressForCaution &&
                             !TheBall().IsOnCrossMode() && TheBall().Position().y < kMaxBallHeightForCaution;
    Trace("We will chase {}.", withCaution ? "with caution" : "as we can");
    // With 12 to go himself and 15 for the best rival the gap is 3; with no rival, or a nearer
    // one, it is 0.
    return Chase{withCaution, std::max(0.0f, bestRival.value_or(*distance) - *distance)};
}

std::optional<float> BallChasingBehaviour::DistanceIfChosen() const {
    const int wanted = ChaserCount();
    Trace("Chasing count: {}", wanted);
    Trace("Team ball progress: {}", BallProgress());

    // One more than the tactics ask for, since one of them may be the keeper.
    const match::Ranking candidates(Context().teammates, match::MayPlayTheBall, BallChasingDistance);
    const int kept = std::min(wanted + 1, candidates.Size());
    // The best placed goes however far he is, the second only from within 20, the third from
    // within 30, and the count stops at the first who fails. With three kept and efforts of 12, 18
    // and 35, two are required. An empty ranking requires none.
    int required = std::min(1, kept);
    while (required < kept && candidates[required].key <= kLimitChasersByDistance * (required + 1)) ++required;
    Trace("Required chasers: {}", required);

    // The keeper goes only if he ranks first, and does not use up an outfield place. With one
    // chaser wanted, a keeper at the top and an outfield player second within 20 both go; an
    // outfield player behind another outfield player does not.
    int outfieldAhead = 0;
    for (int rank = 0; rank < required; ++rank) {
        const auto& [candidate, distance] = candidates[rank];
        if (candidate == &Player()) {
            if (Player().IsGK() ? rank == 0 : outfieldAhead < wanted) return distance;
            break;
        }
        if (!candidate->IsGK()) ++outfieldAhead;
    }
    return std::nullopt;
}

bool BallChasingBehaviour::EnvironmentCheckForChasing() const {
    // Of two chasers too close together the one with the greater effort gives way, and on a tie
    // neither does. The spacing grows from 3 m when the ball is at his own end to 10 m at the
    // other.
    const float spacing = kMaxChasersDistanceToEachOther - kSpacingRelief(BallProgress());
    return std::none_of(Context().teammates.begin(), Context().teammates.end(), [&](const PlayerBase* teammate) {
        return teammate != &Player() && teammate->Decisions().ActiveChase() != nullptr &&
               Distance(teammate->Position(), Position()) < spacing &&
               BallChasingDistance(Player()) > BallChasingDistance(*teammate);
    });
}

bool BallChasingWithoutCondition::Behave(bool isAlreadyActive) {
    if (!isAlreadyActive || !IsTheBallThereToBeWon()) return false;

    // Asked only for the gap; he goes on even if the side would not have sent him, with a gap of
    // 0.
    const float gap = AmITheChaser().value_or(Chase{}).gap;
    Player().Decisions().currentAct = Acts::GoingToGetTheBall_BallChasing;
    ChaseTo(TheBall().BallPosition(Player(), gap), MovementType::BestHeCanDo);
    // Must come after AmITheChaser, which may have left -1 here; opponents need his true distance
    // to see that he can beat them to the ball.
    chasingDistance_ = BallChasingDistance(Player());
    return true;
}

}  // namespace korvel::behaviours
