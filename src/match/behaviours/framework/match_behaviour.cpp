/*
 * Answers a behaviour's questions about the ball and its holder, and prepares a kick. The answers
 * are read afresh from the step's context and the player, so they hold for that step only.
 */
#include "match/behaviours/framework/match_behaviour.h"

#include "match/team/tactics.h"

namespace korvel::behaviours {

bool MatchBehaviour::IsTheBallGoingOutside() const {
    constexpr float kSlowBall = 5.0f;
    constexpr float kSecondsAhead = 3.0f;
    constexpr float kReach = 12.0f;

    const Vec3 velocity = TheBall().Velocity();
    if (Length(velocity) < kSlowBall) return false;

    const Vec3 flight = velocity * kSecondsAhead;
    const Vec3 end = TheBall().Position() + flight;
    // At 10 m/s the flight is 30 m, so he must be over 42 m from its end, which also puts him over
    // 12 m from the ball.
    return !Context().IsInField(end) && Distance(Position(), end) > Length(flight) + kReach;
}

bool MatchBehaviour::ShouldIAttackWhenNotHoldingTheBall() const {
    // While the ball is held, the last holder does not count, and the holder himself gets false. A
    // loose ball that nobody has held yet gives true to both sides.
    if (TheBall().holderPlayer != nullptr) return TeammateWithTheBall() != nullptr;
    return TheBall().lastHolder == nullptr || TheBall().lastHolder->IsTeammateOf(Player());
}

const PlayerBase* MatchBehaviour::TeammateWithTheBall() const {
    const PlayerBase* holder = TheBall().holderPlayer;
    return holder != nullptr && holder != &Player() && holder->IsTeammateOf(Player()) ? holder : nullptr;
}

int MatchBehaviour::ChaserCount() const {
    return Side().TacticSettings(Context().teamBehaviour).HowManyPlayersWillChaseTheBall(BallProgress());
}

Vec3 MatchBehaviour::PlaceInShape(TeamBehaviour situation, const PlayerBase* markingTarget) const {
    return Player().GetFieldPosition(situation, TheBall().Position(), markingTarget, Context().offsideLine);
}

void MatchBehaviour::SetUpKick(Acts act) const {
    // Although const, this changes the player's decisions and his side's state.
    Player().Decisions().currentAct = act;
    Side().KeepPlayerBehavioursForAShortTime();
    Stop();
}

}  // namespace korvel::behaviours
