/*
 * Builds a footballer together with the list of behaviours that his position calls for.
 * `PlayerFactory` asks `BehavioursFor`, which reduces the position to its base and calls the one
 * builder for it. Outfield players get the shared list first and their own entries after it, while
 * the goalkeeper has a list to himself. Since the first behaviour that can act wins, moving an
 * entry changes how a position plays as much as changing its numbers does.
 */
#include "behaviours/roles/roles.h"

#include "behaviours/goalkeeper/distribution.h"
#include "behaviours/goalkeeper/shield.h"
#include "behaviours/offball/positioning.h"
#include "behaviours/offball/support.h"
#include "behaviours/offball/tackling.h"
#include "behaviours/onball/passing.h"
#include "behaviours/onball/restarts.h"
#include "behaviours/roles/goalkeeper.h"
#include "behaviours/user/input_behaviours.h"

// Every list is in order of priority: a player does the first thing in his that he can.
namespace korvel::behaviours {
namespace {

using match::BehaviourList;
using enum ForwardCurve;
using enum BewareMod;
using enum JoinTheAttackBehaviour::ForwardCurve;

/// An element of a braced list that can still be moved out of it.
struct Entry {
    // An `initializer_list` gives only const access to its elements and a `unique_ptr` cannot be
    // copied, so without `mutable` the behaviours could not be taken out again.
    mutable std::unique_ptr<match::BaseBehaviour> behaviour;
};

template <class T, class... Args>
Entry Do(Args... args) {
    return {std::make_unique<T>(args...)};
}

// The wrappers name the type of their parameter, which is what allows a call with a bare braced
// list such as `Run({.curve = Wingman})`. `Do` is a template and could not deduce a type from one.
Entry Run(RunForwardWithBallBehaviour::Style style) { return Do<RunForwardWithBallBehaviour>(style); }
/// The last resort of a holder who can neither pass nor shoot.
Entry RunRegardless() { return Run({.curve = EarlyToGoal}); }
Entry Pass(PassingBehaviour::Conditions conditions) { return Do<PassingBehaviour>(conditions); }
Entry CrossIn(float minBallProgress, float chanceMultiplier) {
    return Do<CrossingBehaviour>(minBallProgress, chanceMultiplier);
}
// Called without arguments it sets no minimum progress and leaves the tolerance at 1. The lists
// raise the tolerance for the later, less choosy attempts.
Entry Shoot(float minBallProgress = 0.0f, float toleranceMulti = 1.0f) {
    return Do<ShootingBehaviour>(minBallProgress, toleranceMulti);
}
Entry Join(JoinTheAttackBehaviour::ForwardCurve curve, float ballToOffsideLinePercentage, float joinPower) {
    return Do<JoinTheAttackBehaviour>(curve, ballToOffsideLinePercentage, joinPower);
}

// Appends the entries behind whatever `head` already holds. The pointers are moved out, so the
// entries are empty afterwards and a braced list can serve only once.
BehaviourList List(std::initializer_list<Entry> entries, BehaviourList head = {}) {
    for (const Entry& entry : entries) head.push_back(std::move(entry.behaviour));
    return head;
}

// What each outfield player tries before anything of his own. The user's commands lead, so that
// they win over what he would choose himself, and the restarts come next. Below them the same
// behaviour returns with looser terms: the shots go through tolerances 0.5, 1, 1.25, 1.5 and 2.5,
// so a chance refused near the top can still be taken further down. Each entry is an object of its
// own and keeps its own state.
BehaviourList Shared() {
    return List({
        Do<InputTackleBehaviour>(),
        Do<InputCrossBehaviour>(),
        Do<InputShortPassBehaviour>(),
        Do<InputThroughtPassBehaviour>(),
        Do<InputShootBehaviour>(),
        Do<InputBlockRestBehaviour>(),
        Do<ThrowInBehaviour>(),
        Do<CornerBehaviour>(),
        Do<KickOffBehaviour>(),
        Do<OurGKDegageBehaviour>(),
        Do<OpponentGKDegageBehaviour>(),
        Do<IsInOffsideBehaviour>(),
        Do<ChipShootingBehaviour>(),
        Shoot(0.75f, 0.5f),
        Run({.curve = Wingman, .beware = SuperCareful, .maxBallProgress = 0.4f, .effort = MovementType::Normal}),
        Run({.curve = Wingman, .beware = Risky, .maxBallProgress = 0.65f, .minBallHeight = 0.5f}),
        Shoot(),
        CrossIn(0.925f, 2.0f),
        Do<DribblingBehaviour>(MostlyStraight),
        Run({.curve = EarlyToGoal, .beware = Careful, .minBallProgress = 0.5f}),
        Shoot(0.0f, 1.25f),
        Run({.curve = EarlyToGoal, .beware = Normal, .minBallProgress = 0.7f}),
        Shoot(0.0f, 1.5f),
        CrossIn(0.8f, 1.0f),
        Pass({.minBallProgress = 0.8f, .frontXThreshold = 5.0f}),
        Pass({.maxBallProgress = 0.95f}),
        Shoot(0.0f, 2.5f),
        CrossIn(0.925f, 10.0f),
        CrossIn(0.8f, 1.0f),
        CrossIn(0.7f, 0.25f),
        Do<CriticalSendBallToSafe>(),
    });
}

// The own entries go behind the shared ones. There are 31 of those, so the first entry of a
// position is the 32nd to be asked.
BehaviourList Outfield(std::initializer_list<Entry> own) { return List(own, Shared()); }

// The builders from here to `Scorer` share one plan: first what to do with the ball, ending in
// clearing it or running regardless, then chasing and tackling, then where to stand. The full
// backs join the attack with by far the greatest power, 8 against 1.25 at most elsewhere.
BehaviourList Back() {
    return Outfield({
        Run({.curve = EarlyToGoal, .beware = Careful}),
        Shoot(),
        Pass({.frontXThreshold = 5.0f}),
        CrossIn(0.0f, 1.0f),
        Run({.curve = MostlyStraight, .beware = Normal, .maxBallProgress = 0.5f}),
        Pass({.maxBallProgress = 1.0f}),
        Run({.curve = Wingman, .beware = Risky, .minBallProgress = 0.75f}),
        Shoot(0.0f, 2.0f),
        CrossIn(0.7f, 2.0f),
        Do<SendBallToSafe>(),
        RunRegardless(),
        Do<PassAndRunBehaviour>(),
        Do<BallChasingBehaviour>(),
        Do<BallChasingWithoutCondition>(),
        Do<TryToTackleBehaviour>(),
        Join(KeepX, 1.0f, 8.0f),
        Do<MarkTheLastGuy>(),
        Do<DefensiveTacticalPositioningBehaviour>(),
    });
}

// The centre back joins the attack least of all, with 0.25 and 0.65. From progress 0.7 he first
// looks for a pass that is closer to the goal, and only later for less demanding ones.
BehaviourList Defender() {
    return Outfield({
        Run({.curve = EarlyToGoal, .beware = Careful}),
        Shoot(),
        Pass({.minBallProgress = 0.7f, .onlyIfCloserToGoalNet = true}),
        CrossIn(0.0f, 1.0f),
        Run({.curve = MostlyStraight, .beware = Careful, .maxBallProgress = 0.5f}),
        Pass({.frontXThreshold = 0.0f}),
        Run({.curve = EarlyToGoal, .beware = Careful}),
        Pass({.maxBallProgress = 1.0f}),
        Shoot(0.0f, 2.0f),
        CrossIn(0.7f, 2.0f),
        Do<SendBallToSafe>(),
        RunRegardless(),
        Do<PassAndRunBehaviour>(),
        Do<BallChasingBehaviour>(),
        Do<BallChasingWithoutCondition>(),
        Do<TryToTackleBehaviour>(),
        Join(KeepX, 0.25f, 0.65f),
        Do<MarkTheLastGuy>(),
        Do<DefensiveTacticalPositioningBehaviour>(),
    });
}

// The centre back's list with four changes: the straight run is allowed up to progress 0.7 and not
// 0.5, the second run to goal is asked before the pass with threshold 0, he joins the attack more
// readily, and he ends on `TacticalPositioningBehaviour`.
BehaviourList DefensiveMidfielder() {
    return Outfield({
        Run({.curve = EarlyToGoal, .beware = Careful}),
        Shoot(),
        Pass({.minBallProgress = 0.7f, .onlyIfCloserToGoalNet = true}),
        CrossIn(0.0f, 1.0f),
        Run({.curve = MostlyStraight, .beware = Careful, .maxBallProgress = 0.7f}),
        Run({.curve = EarlyToGoal, .beware = Careful}),
        Pass({.frontXThreshold = 0.0f}),
        Pass({.maxBallProgress = 1.0f}),
        Shoot(0.0f, 2.0f),
        CrossIn(0.7f, 2.0f),
        Do<SendBallToSafe>(),
        RunRegardless(),
        Do<PassAndRunBehaviour>(),
        Do<BallChasingBehaviour>(),
        Do<BallChasingWithoutCondition>(),
        Do<TryToTackleBehaviour>(),
        Join(KeepX, 0.4f, 1.25f),
        Do<MarkTheLastGuy>(),
        Do<TacticalPositioningBehaviour>(),
    });
}

// The one outfield list that opens with a pass and not a run. `RunRegardless` also stands higher
// than elsewhere, so the loose shot, the late cross and the clearance are reached only when that
// run is refused.
BehaviourList Midfielder() {
    return Outfield({
        Pass({.minBallProgress = 0.5f, .frontXThreshold = 0.0f}),
        Shoot(),
        Pass({.minBallProgress = 0.7f, .onlyIfCloserToGoalNet = true}),
        CrossIn(0.0f, 1.0f),
        Run({.curve = MostlyStraight, .beware = Careful, .maxBallProgress = 0.7f}),
        Pass({.maxBallProgress = 1.0f}),
        RunRegardless(),
        Shoot(0.0f, 2.0f),
        CrossIn(0.7f, 2.0f),
        Do<SendBallToSafe>(),
        Do<BallChasingBehaviour>(),
        Do<BallChasingWithoutCondition>(),
        Do<TryToTackleBehaviour>(),
        Do<BecomeAPassOptionBehaviour>(),
        Join(KeepX, 0.75f, 1.25f),
        Do<MarkTheLastGuy>(),
        Do<TacticalPositioningBehaviour>(),
    });
}

// His own runs grow bolder down the list, from `Careful` through `Normal` to `Risky`, with a shot,
// a cross or passes tried in between. The last pass stops at progress 0.75, where most other
// positions allow 1.
BehaviourList AttackingMidfielder() {
    return Outfield({
        Run({.curve = EarlyToGoal, .beware = Careful}),
        Shoot(),
        Pass({.minBallProgress = 0.8f, .onlyIfCloserToGoalNet = true}),
        CrossIn(0.0f, 1.0f),
        Run({.curve = EarlyToGoal, .beware = Normal}),
        Pass({.minBallProgress = 0.5f, .frontXThreshold = 0.0f}),
        Run({.curve = MostlyStraight, .beware = Risky}),
        Pass({.maxBallProgress = 0.75f}),
        Shoot(0.0f, 2.0f),
        CrossIn(0.7f, 2.0f),
        Do<SendBallToSafe>(),
        RunRegardless(),
        Do<PassAndRunBehaviour>(),
        Do<BallChasingBehaviour>(),
        Do<BallChasingWithoutCondition>(),
        Do<TryToTackleBehaviour>(),
        Do<BecomeAPassOptionBehaviour>(),
        Join(KeepX, 0.75f, 1.0f),
        Do<MarkTheLastGuy>(),
        Do<TacticalPositioningBehaviour>(),
    });
}

// Both wide midfield positions use this list. Its passes start from thresholds of -10 and -5;
// apart from the scorer, the other positions use no negative ones. It is also the only list to
// join the attack with `GoalFocused`.
BehaviourList Wing() {
    return Outfield({
        Run({.curve = EarlyToGoal, .beware = Careful}),
        Pass({.minBallProgress = 0.8f, .frontXThreshold = -10.0f}),
        Pass({.frontXThreshold = -5.0f}),
        Shoot(),
        CrossIn(0.0f, 1.0f),
        Run({.curve = MostlyStraight, .beware = Careful, .maxBallProgress = 0.5f}),
        Run({.curve = EarlyToGoal, .beware = Careful}),
        Run({.curve = Wingman, .beware = Normal}),
        Pass({.maxBallProgress = 0.75f}),
        Shoot(0.0f, 2.0f),
        CrossIn(0.7f, 2.0f),
        Do<SendBallToSafe>(),
        RunRegardless(),
        Do<PassAndRunBehaviour>(),
        Do<BallChasingBehaviour>(),
        Do<BallChasingWithoutCondition>(),
        Do<TryToTackleBehaviour>(),
        Do<BecomeAPassOptionBehaviour>(),
        Join(GoalFocused, 0.5f, 1.25f),
        Do<MarkTheLastGuy>(),
        Do<TacticalPositioningBehaviour>(),
    });
}

// He has no `Join` entry. The striker's positioning stands in its place, ahead of marking, and the
// general positioning is left for when both decline.
BehaviourList AttackingWing() {
    return Outfield({
        Run({.curve = MostlyStraight, .beware = Careful, .maxBallProgress = 0.5f}),
        Run({.curve = EarlyToGoal, .beware = Careful}),
        Pass({.frontXThreshold = 5.0f}),
        Shoot(),
        Pass({.minBallProgress = 0.8f, .onlyIfCloserToGoalNet = true}),
        CrossIn(0.0f, 1.0f),
        Run({.curve = EarlyToGoal, .beware = Normal}),
        Pass({.maxBallProgress = 1.0f}),
        Run({.curve = Wingman, .beware = Risky}),
        Shoot(0.0f, 2.0f),
        CrossIn(0.7f, 2.0f),
        Do<SendBallToSafe>(),
        RunRegardless(),
        Do<PassAndRunBehaviour>(),
        Do<BallChasingBehaviour>(),
        Do<BallChasingWithoutCondition>(),
        Do<TryToTackleBehaviour>(),
        Do<BecomeAPassOptionBehaviour>(),
        Do<StrikerTacticalPositioningBehaviour>(),
        Do<MarkTheLastGuy>(),
        Do<TacticalPositioningBehaviour>(),
    });
}

// Neither joins the attack nor offers himself for a pass: without the ball, once chasing and
// tackling are ruled out, he first tries to run behind the defence. His first run with the ball
// needs progress 0.75, so further back a shot or a pass is asked before the risky run.
BehaviourList Scorer() {
    return Outfield({
        Run({.curve = EarlyToGoal, .beware = Normal, .minBallProgress = 0.75f}),
        Shoot(),
        Pass({.minBallProgress = 0.7f, .frontXThreshold = -5.0f}),
        Pass({.frontXThreshold = -10.0f}),
        CrossIn(0.0f, 1.0f),
        Run({.curve = EarlyToGoal, .beware = Risky}),
        Pass({.maxBallProgress = 1.0f}),
        Shoot(0.0f, 2.0f),
        CrossIn(0.7f, 2.0f),
        Do<SendBallToSafe>(),
        RunRegardless(),
        Do<PassAndRunBehaviour>(),
        Do<BallChasingBehaviour>(),
        Do<BallChasingWithoutCondition>(),
        Do<TryToTackleBehaviour>(),
        Do<RunBehindDefenseLineBehaviour>(),
        Do<StrikerTacticalPositioningBehaviour>(),
        Do<MarkTheLastGuy>(),
        Do<TacticalPositioningBehaviour>(),
    });
}

// Built without the shared list, so the user's commands and the outfield restarts are not among
// his choices. Holding, running to the spot and punting stand in the order in which they happen,
// each giving way to the next when it is done. `GKSendAway` serves a ball that he has without
// being untouchable. `GKShieldBehaviour` must stay in the list, because the constructor of `GK`
// looks it up.
BehaviourList Goalkeeper() {
    return List({
        Do<GKGoalKick>(),
        Do<GKBallHoldStay>(),
        Do<GKGoToPenaltyPoint>(),
        Do<GKDegage>(),
        Run({.curve = Wingman, .beware = Normal, .maxBallProgress = 0.65f, .minBallHeight = 0.8f}),
        Do<GKSendAway>(),
        Do<BallChasingWithoutCondition>(),
        Do<TryToTackleBehaviour>(),
        Do<GKShieldBehaviour>(),
    });
}

}  // namespace

// Makes new behaviours on each call, so no two players share one. Left and right variants fall
// together, and a position without a case gets an empty list, which `CreatePlayer` takes as a
// refusal.
BehaviourList BehavioursFor(Positions position) {
    using enum Positions;
    switch (PositionRules::GetBasePosition(position)) {
        case GK: return Goalkeeper();
        case LB:
        case RB: return Back();
        case CB: return Defender();
        case DMF: return DefensiveMidfielder();
        case CM: return Midfielder();
        case AMF: return AttackingMidfielder();
        case LMF:
        case RMF: return Wing();
        case LW:
        case RW: return AttackingWing();
        case ST: return Scorer();
        default: return {};
    }
}

std::unique_ptr<PlayerBase> PlayerFactory::CreatePlayer(match::GameTeam& team, const match::MatchPlayer& matchPlayer,
                                                        std::shared_ptr<Material> kitMaterial) {
    BehaviourList behaviours = BehavioursFor(matchPlayer.Position);
    // A position without behaviours yields no player, so the caller must be ready for null.
    if (behaviours.empty()) return nullptr;
    // Only the goalkeeper's list holds the shield behaviour that the constructor of `GK` needs, so
    // no other position may take this branch.
    if (matchPlayer.Position == Positions::GK) {
        return std::make_unique<GK>(team, matchPlayer, std::move(kitMaterial), std::move(behaviours));
    }
    return std::make_unique<PlayerBase>(&team, matchPlayer, std::move(kitMaterial), std::move(behaviours));
}

}  // namespace korvel::behaviours
