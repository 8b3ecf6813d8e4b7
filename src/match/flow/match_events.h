#pragma once

#include "foundation/events/match_events.h"
#include "match/flow/match_status.h"

// The event records that name a match's own objects. What they point at is good for the length of the handler's call.
namespace korvel::match {

class GameTeam;
class PlayerBase;
struct MatchDetails;

struct MatchDetailsEvent : IBaseEvent {
    const MatchDetails* matchDetails = nullptr;
};

struct TeamChangedTactic : IBaseEvent {
    GameTeam* team = nullptr;
    TacticPresetTypes tacticPreset{};
};

struct AbstractPlayerEvent : IBaseEvent {
    AbstractPlayerEvent(PlayerBase* player) : player(player) {}

    PlayerBase* player;
};

struct AbstractBallTouchEvent : AbstractPlayerEvent {
    AbstractBallTouchEvent(PlayerBase* player, float power) : AbstractPlayerEvent(player), power(power) {}

    float power;
};

/// `Power` is the speed of the kick. A throw-in is neither a pass nor a cross.
struct PlayerPassEvent : AbstractBallTouchEvent {};
struct PlayerCrossEvent : AbstractBallTouchEvent {};
struct PlayerShootEvent : AbstractBallTouchEvent {};
/// An outfield player, or a keeper, has taken the ball. `Power` is the impulse of the contact.
struct PlayerControlBallEvent : AbstractBallTouchEvent {};
struct KeeperSavesTheBallEvent : AbstractBallTouchEvent {};
/// `Power` is the ball's speed.
struct KeeperHitTheBallButCouldNotControlEvent : AbstractBallTouchEvent {};

struct PlayerChipShootEvent : AbstractPlayerEvent {};
struct PlayerThrowInEvent : AbstractPlayerEvent {};
struct PlayerDisbalancedEvent : AbstractPlayerEvent {};
struct PlayerSlideTackleEvent : AbstractPlayerEvent {};
/// `Player` is the holder who was brought down.
struct PlayerTackledEvent : AbstractPlayerEvent {};
struct PlayerWinTheBallEvent : AbstractPlayerEvent {};
struct PlayerLossTheBallEvent : AbstractPlayerEvent {};

}  // namespace korvel::match
