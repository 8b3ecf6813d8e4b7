/*
 * Steers the officials, who are driven by RefereeBehave and a RefereeContext instead of a side's
 * context. Each step first moves the body and then, while play runs, lets the concrete referee
 * choose a new target; otherwise he is brought to a stop.
 */
#include "match/players/referees.h"

#include "match/ball/ball.h"

namespace korvel::match {
namespace {

/// The middle referee keeps this far (m) from the ball toward the centre spot, and then steps to the ball's side.
constexpr float kRefereeBallDistance = 20.0f;
constexpr float kRefereeSideStep = 10.0f;
constexpr float kBeyondTouchLine = 0.5f;

}  // namespace

AbstractReferee::AbstractReferee(const MatchPlayer& matchPlayer, std::shared_ptr<Material> kitMaterial)
    : PlayerBase(nullptr, matchPlayer, std::move(kitMaterial), {}) {}

void AbstractReferee::RefereeBehave(const RefereeContext& context) {
    ProcessMovement(context.deltaTime);
    if (HasFlag(context.matchStatus, MatchStatus::Playing)) {
        FollowPlay(context);
    } else {
        Stop(context.deltaTime);
    }
}

MiddleReferee::MiddleReferee(const MatchPlayer& matchPlayer, std::shared_ptr<Material> kitMaterial)
    : AbstractReferee(matchPlayer, std::move(kitMaterial)) {}

void MiddleReferee::FollowPlay(const RefereeContext& context) {
    const Vec3 ball = context.ball.Position();
    const Vec3 centre(context.fieldEndX / 2, 0, context.fieldEndY / 2);
    // On a 100 by 60 pitch with the ball at (80, 30), this gives x = 60, z = 30, and the side step
    // then moves him to z = 40.
    Vec3 target = ball + Normalized(centre - ball) * kRefereeBallDistance;
    target.z += ball.z < centre.z ? -kRefereeSideStep : kRefereeSideStep;

    MoveTo(context.deltaTime, target, false, MovementType::Normal);
    FocusToBall(context.deltaTime, context.ball);
}

LinemanReferee::LinemanReferee(const MatchPlayer& matchPlayer, std::shared_ptr<Material> kitMaterial, Side side)
    : AbstractReferee(matchPlayer, std::move(kitMaterial)), side_(side) {
    Labels().SetAsLineReferee();
}

void LinemanReferee::FollowPlay(const RefereeContext& context) {
    const float halfway = context.fieldEndX / 2;
    // Each assistant is clamped to his own half: on a 100 m pitch the near one waits at 50 while
    // the home line is at 40. The explicit float is needed because fieldEndX is an int.
    const Vec3 target =
        side_ == Side::Near
            ? Vec3{std::clamp<float>(context.homeTeamOffSideLine, halfway, context.fieldEndX), 0.0f, -kBeyondTouchLine}
            : Vec3{std::clamp(context.awayTeamOffSideLine, 0.0f, halfway), 0.0f, context.fieldEndY + kBeyondTouchLine};

    LookTo(context.deltaTime, side_ == Side::Near ? kForward : -kForward);
    // With faceTowards false he keeps the facing that LookTo gives him while he runs along the
    // line.
    MoveTo(context.deltaTime, target, false, MovementType::BestHeCanDo);
}

}  // namespace korvel::match
