/*
 * Builds the priority list of behaviours for each position and hands it to a newly made player.
 * BehavioursFor picks a role's builder; an outfield builder describes just its own part in a Role,
 * and Outfield sets that between the shared head and the common tail. Because the first behaviour
 * that can act wins, an entry's place matters as much as its numbers, and the same kind comes back
 * further down with other settings. The goalkeeper's list is built on its own, without the shared
 * head or tail.
 */
#include "match/behaviours/roles/roles.h"

#include "match/behaviours/goalkeeper/distribution.h"
#include "match/behaviours/goalkeeper/goalkeeper.h"
#include "match/behaviours/goalkeeper/shield.h"
#include "match/behaviours/offball/positioning.h"
#include "match/behaviours/offball/support.h"
#include "match/behaviours/offball/tackling.h"
#include "match/behaviours/onball/passing.h"
#include "match/behaviours/onball/restarts.h"
#include "match/behaviours/user/input_behaviours.h"

// Every list is in order of priority: a player does the first thing in his that he can.
namespace korvel::behaviours {
namespace {

using match::BehaviourList;
using enum ForwardCurve;
using enum BewareMod;
using enum JoinTheAttackBehaviour::ForwardCurve;

/// An element of a braced list that can still be moved out of it.
struct Entry {
    // An initializer_list gives out const elements and a unique_ptr cannot be copied, so without
    // mutable nothing could be taken from the list. Taking it leaves null behind: an entry is good
    // for one use.
    mutable std::unique_ptr<match::BaseBehaviour> behaviour;
};

template <class T, class... Args>
Entry Do(Args... args) {
    return {std::make_unique<T>(args...)};
}

// A braced style has no type that Do could deduce its arguments from. Naming the type here is what
// lets the lists below write their settings in braces; Pass does the same for its conditions.
Entry Run(RunForwardWithBallBehaviour::Style style) { return Do<RunForwardWithBallBehaviour>(style); }
/// The last resort of a holder who can neither pass nor shoot.
Entry RunRegardless() { return Run({.curve = EarlyToGoal}); }
Entry Pass(PassingBehaviour::Conditions conditions) { return Do<PassingBehaviour>(conditions); }
Entry CrossIn(float minBallProgress, float chanceMultiplier) {
    return Do<CrossingBehaviour>(minBallProgress, chanceMultiplier);
}
// The multiplier scales the shooter's skill and not the keeper's or the height of the ball, so a
// larger one helps a good shooter more than a poor one.
Entry Shoot(float minBallProgress = 0.0f, float toleranceMulti = 1.0f) {
    return Do<ShootingBehaviour>(minBallProgress, toleranceMulti);
}
Entry Join(JoinTheAttackBehaviour::ForwardCurve curve, float ballToOffsideLinePercentage, float joinPower) {
    return Do<JoinTheAttackBehaviour>(curve, ballToOffsideLinePercentage, joinPower);
}

// The entries go behind head although head is the later argument: List(a, b) puts b's behaviours
// first. Head must be moved in, since the list owns what it holds.
BehaviourList List(std::initializer_list<Entry> entries, BehaviourList head = {}) {
    for (const Entry& entry : entries) head.push_back(std::move(entry.behaviour));
    return head;
}

// InputBlockRestBehaviour is the dividing line. What stands above it still runs for the user's
// player, while what stands below is kept from him unless a restart is overdue. A new behaviour of
// the computer's therefore belongs below it, and a new command above.
BehaviourList Shared() {
    // The shots grow more willing down the list, with runs, crosses and passes tried in between.
    // For shooting 80 against keeping 75 and a ball on the ground, multipliers 0.5, 1, 1.25, 1.5
    // and 2.5 give tolerances of 1 (the floor), 1.6, 2.0, 2.4 and 4.0.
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

/// A role's own part of an outfield list; the rest is the same for every role.
struct Role {
    /// His choices with the ball, before the last resorts that all share.
    std::initializer_list<Entry> withBall;
    /// Whether the last resorts end with carrying the ball on regardless and a pass and run.
    bool runsOn = true;
    /// How he helps once the ball is to be won back, before he marks the last man.
    std::initializer_list<Entry> support;
    /// Where he stands when there is nothing else to do.
    Entry positioning;
};

// The finished order is shared head, the role's choices on the ball, last resorts, chasing and
// tackling, support, marking, positioning. The role is spent by this even though it is const,
// because its entries are moved out. Its braced lists refer to temporary arrays, so a copy of the
// role must not be kept beyond the call.
BehaviourList Outfield(const Role& role) {
    BehaviourList list = List(role.withBall, Shared());
    list = List({Shoot(0.0f, 2.0f), CrossIn(0.7f, 2.0f), Do<SendBallToSafe>()}, std::move(list));
    if (role.runsOn) list = List({RunRegardless(), Do<PassAndRunBehaviour>()}, std::move(list));
    list = List({Do<BallChasingBehaviour>(), Do<BallChasingWithoutCondition>(), Do<TryToTackleBehaviour>()},
                std::move(list));
    // Support stands behind chasing and tackling, so a player who can go for the ball does that
    // before he offers help.
    list = List(role.support, std::move(list));
    list = List({Do<MarkTheLastGuy>()}, std::move(list));
    // Positioning goes last because whatever follows a behaviour that can nearly always act would
    // hardly get a turn.
    list.push_back(std::move(role.positioning.behaviour));
    return list;
}

// The margin he wants from his markers shrinks down the list: Careful starts from 1.8, Normal from
// 1.3 and Risky from 0.75. From progress 0.75 he may thus still run the wing when the first run
// was refused.
BehaviourList Back() {
    return Outfield({
        .withBall = {Run({.curve = EarlyToGoal, .beware = Careful}), Shoot(), Pass({.frontXThreshold = 5.0f}),
                     CrossIn(0.0f, 1.0f), Run({.curve = MostlyStraight, .beware = Normal, .maxBallProgress = 0.5f}),
                     Pass({.maxBallProgress = 1.0f}),
                     Run({.curve = Wingman, .beware = Risky, .minBallProgress = 0.75f})},
        .support = {Join(KeepX, 1.0f, 8.0f)},
        .positioning = Do<DefensiveTacticalPositioningBehaviour>(),
    });
}

// His own runs are all Careful. The bolder ones he can make come from the shared head or from the
// last resorts.
BehaviourList Defender() {
    return Outfield({
        .withBall = {Run({.curve = EarlyToGoal, .beware = Careful}), Shoot(),
                     Pass({.minBallProgress = 0.7f, .onlyIfCloserToGoalNet = true}), CrossIn(0.0f, 1.0f),
                     Run({.curve = MostlyStraight, .beware = Careful, .maxBallProgress = 0.5f}),
                     Pass({.frontXThreshold = 0.0f}), Run({.curve = EarlyToGoal, .beware = Careful}),
                     Pass({.maxBallProgress = 1.0f})},
        .support = {Join(KeepX, 0.25f, 0.65f)},
        .positioning = Do<DefensiveTacticalPositioningBehaviour>(),
    });
}

// Differs from the defender mainly in range: the careful straight run is open to him up to
// progress 0.7 instead of 0.5, and he falls back on the general positioning, not the defensive
// one.
BehaviourList DefensiveMidfielder() {
    return Outfield({
        .withBall = {Run({.curve = EarlyToGoal, .beware = Careful}), Shoot(),
                     Pass({.minBallProgress = 0.7f, .onlyIfCloserToGoalNet = true}), CrossIn(0.0f, 1.0f),
                     Run({.curve = MostlyStraight, .beware = Careful, .maxBallProgress = 0.7f}),
                     Run({.curve = EarlyToGoal, .beware = Careful}), Pass({.frontXThreshold = 0.0f}),
                     Pass({.maxBallProgress = 1.0f})},
        .support = {Join(KeepX, 0.4f, 1.25f)},
        .positioning = Do<TacticalPositioningBehaviour>(),
    });
}

// Passing comes before running here. RunRegardless closes his own part and asks for no room from
// markers, so the last resorts behind it get their turn when that run reports false. This is why
// runsOn is off: the tail would add the same run again.
BehaviourList Midfielder() {
    return Outfield({
        .withBall = {Pass({.minBallProgress = 0.5f, .frontXThreshold = 0.0f}), Shoot(),
                     Pass({.minBallProgress = 0.7f, .onlyIfCloserToGoalNet = true}), CrossIn(0.0f, 1.0f),
                     Run({.curve = MostlyStraight, .beware = Careful, .maxBallProgress = 0.7f}),
                     Pass({.maxBallProgress = 1.0f}), RunRegardless()},
        .runsOn = false,
        .support = {Do<BecomeAPassOptionBehaviour>(), Join(KeepX, 0.75f, 1.25f)},
        .positioning = Do<TacticalPositioningBehaviour>(),
    });
}

// His three runs loosen from Careful through Normal to Risky, with shots, passes and a cross tried
// between them.
BehaviourList AttackingMidfielder() {
    return Outfield({
        .withBall = {Run({.curve = EarlyToGoal, .beware = Careful}), Shoot(),
                     Pass({.minBallProgress = 0.8f, .onlyIfCloserToGoalNet = true}), CrossIn(0.0f, 1.0f),
                     Run({.curve = EarlyToGoal, .beware = Normal}),
                     Pass({.minBallProgress = 0.5f, .frontXThreshold = 0.0f}),
                     Run({.curve = MostlyStraight, .beware = Risky}), Pass({.maxBallProgress = 0.75f})},
        .support = {Do<BecomeAPassOptionBehaviour>(), Join(KeepX, 0.75f, 1.0f)},
        .positioning = Do<TacticalPositioningBehaviour>(),
    });
}

// The one role that joins the attack on the GoalFocused curve; the others that join use KeepX.
BehaviourList Wing() {
    return Outfield({
        .withBall = {Run({.curve = EarlyToGoal, .beware = Careful}),
                     Pass({.minBallProgress = 0.8f, .frontXThreshold = -10.0f}), Pass({.frontXThreshold = -5.0f}),
                     Shoot(), CrossIn(0.0f, 1.0f),
                     Run({.curve = MostlyStraight, .beware = Careful, .maxBallProgress = 0.5f}),
                     Run({.curve = EarlyToGoal, .beware = Careful}), Run({.curve = Wingman, .beware = Normal}),
                     Pass({.maxBallProgress = 0.75f})},
        .support = {Do<BecomeAPassOptionBehaviour>(), Join(GoalFocused, 0.5f, 1.25f)},
        .positioning = Do<TacticalPositioningBehaviour>(),
    });
}

// The first two runs ask for the same room, so up to progress 0.5 the straight one is taken and
// beyond it the one toward goal. Swapping them would leave the straight run without a turn
// whenever the other can start.
BehaviourList AttackingWing() {
    return Outfield({
        .withBall = {Run({.curve = MostlyStraight, .beware = Careful, .maxBallProgress = 0.5f}),
                     Run({.curve = EarlyToGoal, .beware = Careful}), Pass({.frontXThreshold = 5.0f}), Shoot(),
                     Pass({.minBallProgress = 0.8f, .onlyIfCloserToGoalNet = true}), CrossIn(0.0f, 1.0f),
                     Run({.curve = EarlyToGoal, .beware = Normal}), Pass({.maxBallProgress = 1.0f}),
                     Run({.curve = Wingman, .beware = Risky})},
        .support = {Do<BecomeAPassOptionBehaviour>(), Do<StrikerTacticalPositioningBehaviour>()},
        .positioning = Do<TacticalPositioningBehaviour>(),
    });
}

// Shooting comes ahead of any run of his own until progress 0.75; from there he first tries to
// carry the ball closer.
BehaviourList Scorer() {
    return Outfield({
        .withBall = {Run({.curve = EarlyToGoal, .beware = Normal, .minBallProgress = 0.75f}), Shoot(),
                     Pass({.minBallProgress = 0.7f, .frontXThreshold = -5.0f}), Pass({.frontXThreshold = -10.0f}),
                     CrossIn(0.0f, 1.0f), Run({.curve = EarlyToGoal, .beware = Risky}),
                     Pass({.maxBallProgress = 1.0f})},
        .support = {Do<RunBehindDefenseLineBehaviour>(), Do<StrikerTacticalPositioningBehaviour>()},
        .positioning = Do<TacticalPositioningBehaviour>(),
    });
}

// With no shared head there are no user commands here, nor the behaviour that holds the computer's
// choices back. His one run needs the ball at a height of 0.8 or more and progress of at most
// 0.65.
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

// Each call builds new behaviours. They keep state between ticks, such as an aim or a pass, so two
// players must not share a list.
BehaviourList BehavioursFor(Positions position) {
    using enum Positions;
    switch (position_rules::GetBasePosition(position)) {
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
    BehaviourList behaviours = BehavioursFor(matchPlayer.position);
    // An empty list is the sign that no role plays this position, and the caller then gets null
    // instead of a player.
    if (behaviours.empty()) return nullptr;
    if (matchPlayer.position == Positions::GK) {
        return std::make_unique<GK>(team, matchPlayer, std::move(kitMaterial), std::move(behaviours));
    }
    return std::make_unique<PlayerBase>(&team, matchPlayer, std::move(kitMaterial), std::move(behaviours));
}

}  // namespace korvel::behaviours
