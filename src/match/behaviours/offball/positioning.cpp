/*
 * Places players who are off the ball. The tactical behaviours take a spot from PlaceInShape,
 * smooth it through Follow so that the target glides, and move there with TakeUp, which keeps them
 * watching the ball; defenders first have the spot's depth corrected by HoldTheLine. While a
 * keeper has the ball in his hands, the two degage behaviours send players straight to their spots
 * without smoothing. The offside behaviour ignores the shape and takes the player out of the
 * ball's path.
 */
#include "match/behaviours/offball/positioning.h"

#include "match/players/ranking.h"

namespace korvel::behaviours {
namespace {

/// The room (m) that teammates leave each other.
constexpr float kElbowRoom = 3.0f;

/// A defender stays this far (m) behind a ball that his side does not have; beyond that he gives up half the rest.
constexpr float kDistanceBehindBall = 5.0f;
constexpr float kLeakCloser = 0.5f;
/// A teammate still counts for the defensive line when he is this far (m) past the ball.
constexpr float kLineSlack = 2.0f;

const Curve kEffortForOurKeeper{{5.0f, 0.0f}, {10.0f, 1.0f}, {15.0f, 2.0f}};
const Curve kEffortForTheirKeeper{{5.0f, 0.0f}, {15.0f, 1.0f}, {25.0f, 2.0f}};

}  // namespace

MovementType AbstractTacticalPositioning::RequiredMovementType(Vec3 start, Vec3 end) {
    const float distance = Distance(start, end);
    if (distance > 4.0f) return MovementType::BestHeCanDo;
    return distance > 2.0f ? MovementType::Normal : MovementType::Relax;
}

// The first call takes the place as it is; later ones close a share of what remains, so a 10 m gap
// shrinks by 0.2 m in a 0.02 s tick at a factor of 1. The random factor keeps players from sliding
// in step.
Vec3 AbstractTacticalPositioning::Follow(Vec3 place) {
    target_ = target_ ? Lerp(*target_, place, Context().deltaTime * random::Range(0.5f, 1.5f)) : place;
    return *target_;
}

void AbstractTacticalPositioning::TakeUp(Vec3 target, MovementType effort) const {
    ShiftTo(target, Player().CaughtInOffside() ? MovementType::Relax : effort);
    FocusToBall();
}

bool TacticalPositioningBehaviour::Behave(bool) {
    Player().Decisions().currentAct = Acts::TacticalPositioning;
    const TeamBehaviour situation = Context().teamBehaviour;
    const Vec3 target = Follow(PlaceInShape(situation, Player().Marks().markingTarget));
    const bool mustHurry = situation == TeamBehaviour::WaitingForOpponentGK;
    // Room is made on a copy, so the sidestep does not feed back into the smoothed target_ and
    // build up from tick to tick.
    TakeUp(AvoidTeammates(target, kElbowRoom),
           mustHurry ? MovementType::BestHeCanDo : RequiredMovementType(Position(), target));
    return true;
}

bool StrikerTacticalPositioningBehaviour::Behave(bool) {
    if (Context().teamBehaviour != TeamBehaviour::Attacking || HasTheBall()) return false;

    Player().Decisions().currentAct = Acts::StrikerTacticalBehaviour;
    const Vec3 ball = TheBall().Position();
    const float upField = OwnGoal().direction.x;
    Vec3 place = PlaceInShape(TeamBehaviour::Attacking);
    // He may wait ahead of the ball but no more than a metre behind it: attacking up x with the
    // ball at 60, a place at 50 becomes 59 and one at 70 stands.
    place.x = upField > 0.0f ? std::max(place.x, ball.x - upField) : std::min(place.x, ball.x - upField);

    const Vec3 target = Follow(place);
    TakeUp(AvoidTeammates(target, kElbowRoom),
           Player().IsFrontOfMe(ball) ? MovementType::BestHeCanDo : RequiredMovementType(Position(), target));
    return true;
}

bool DefensiveTacticalPositioningBehaviour::Behave(bool) {
    Player().Decisions().currentAct = Acts::DefensiveTacticalPositioningBehaviour;
    const TeamBehaviour situation = Context().teamBehaviour;
    Vec3 place = PlaceInShape(situation, Player().Marks().markingTarget);
    place.x = HoldTheLine(place.x);

    const bool canJog = situation == TeamBehaviour::WaitingForTeamGK;
    // The pace is judged by the raw place, not the smoothed one, so he hurries as soon as the line
    // jumps, though his target is still catching up.
    TakeUp(Follow(place), canJog ? MovementType::Normal : RequiredMovementType(Position(), place));
    return true;
}

float DefensiveTacticalPositioningBehaviour::HoldTheLine(float x) const {
    const Vec3 ball = TheBall().Position();
    const float upField = Player().ToGoalXDirection();
    const float limit = ball.x - upField * kDistanceBehindBall;
    // Multiplying by upField lets one test serve both directions of play. With the ball at 50 and
    // upField 1 the limit is 45, so a place at 51 becomes 48, and the teammates' line is not
    // consulted.
    if (TheBall().HolderTeam() != &Side() && (x - limit) * upField > 0.0f) return Lerp(x, limit, kLeakCloser);

    const auto holdsTheLine = [&](const PlayerBase& teammate) {
        return !teammate.IsGK() && &teammate != &Player() && teammate.IsFrontOfMe(ball, -kLineSlack);
    };
    const auto depth = [&](const PlayerBase& teammate) { return teammate.Position().x * upField; };
    // The lowest depth ranks first, which is the teammate nearest their own goal. If even he is
    // ahead of this player, this player is the last man and steps up level with him; otherwise, or
    // with nobody to line up with, x stands.
    const PlayerBase* deepest = match::Ranking(Context().teammates, holdsTheLine, depth).First();
    return deepest != nullptr && Player().IsFrontOfMe(deepest->Position()) ? deepest->Position().x : x;
}

OurGKDegageBehaviour::OurGKDegageBehaviour()
    : GKDegagePositioning(BehaviourId::OurGKDegageBehaviour, TeamBehaviour::WaitingForTeamGK, kEffortForOurKeeper) {}

OpponentGKDegageBehaviour::OpponentGKDegageBehaviour()
    : GKDegagePositioning(BehaviourId::OpponentGKDegageBehaviour, TeamBehaviour::WaitingForOpponentGK,
                          kEffortForTheirKeeper) {}

bool GKDegagePositioning::Behave(bool) {
    const PlayerBase* holder = TheBall().holderPlayer;
    if (holder == nullptr || !holder->IsGKUntouchable()) return false;
    // One class serves both sides: the holder must be a teammate when waiting for our keeper, and
    // an opponent when waiting for theirs.
    if (holder->IsTeammateOf(Player()) != (situation_ == TeamBehaviour::WaitingForTeamGK)) return false;

    const Vec3 place = PlaceInShape(situation_);
    // The rounded curve value is cast straight to MovementType, so the curves depend on the order
    // of that enum. At 15 m it is 2 for our keeper's kick but 1 for theirs.
    ShiftTo(place, static_cast<MovementType>(RoundToInt(effortByDistance_.Evaluate(Distance(Position(), place)))));
    FocusToBall();
    return true;
}

bool IsInOffsideBehaviour::Behave(bool) {
    if (!Player().CaughtInOffside()) return false;

    const Vec3 path = Normalized(TheBall().Velocity());
    // Swapping x and z and negating one makes a quarter turn on the ground, so he leaves across
    // the ball's path: a direction of (1, 0, 0) becomes (0, 0, -1) when his z is past the middle,
    // and (0, 0, 1) otherwise.
    const Vec3 aside =
        Position().z > Context().MiddleZ() ? Vec3{path.z, path.y, -path.x} : Vec3{-path.z, path.y, path.x};
    RunTo(Context().KeepInField(Position() + aside * 10.0f), MovementType::Relax);
    return true;
}

}  // namespace korvel::behaviours
