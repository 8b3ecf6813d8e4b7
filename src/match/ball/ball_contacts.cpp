#include "engine/core/time.h"
#include "match/ball/ball.h"
#include "match/flow/match_events.h"
#include "match/flow/match_manager.h"
#include "match/players/player_base.h"
#include "match/players/tags.h"

namespace korvel::match {
namespace {

/// Scaled seconds after one player's touch before another is tested.
constexpr float kBallCollideDelay = 0.25f;
/// How far (m) back toward the pitch from where the ball went out a throw-in is awarded.
constexpr float kThrowInNudge = 0.1f;
/// No coordinate (m) or speed (m/s) of the ball may run away beyond this.
constexpr float kWorldLimit = 200.0f;

bool IsOnFarSide(Vec3 point) { return point.z > pitch::kCentreSpot.z; }

void AnnounceGoalFrameHit(std::string_view tag, float impulse) {
    if (tag == tags::kGoalNet) event_manager::Trigger(BallHitNetEvent{.power = impulse});
    if (tag == tags::kGoalOut) event_manager::Trigger(BallOutByNetEvent{.power = impulse});
    if (tag == tags::kWoodwork) event_manager::Trigger(BallHitTheWoodWorkEvent{.power = impulse});
}

}  // namespace

int Ball::GetCornerIndex(Vec3 point) {
    if (point.x >= 0.0f && point.x <= pitch::kLength) return -1;
    return (point.x < 0.0f ? 0 : 2) + (IsOnFarSide(point) ? 1 : 0);
}

void Ball::OnContact(const Collision& collision) {
    if (isOnCrossMode_ && crossCollisionCheck_ < Time::Now()) SetCrossMode(false);

    const Object& other = collision.other.Owner();
    const float impulse = Length(collision.impulse);
    AnnounceGoalFrameHit(other.Tag(), impulse);
    if (!HasFlag(match_.Status(), MatchStatus::Playing) || other.GetLayer() != playerLayer_) return;

    PlayerBase& player = other.Get<IPlayerController>()->BasePlayer();
    lastTouchedPlayer = &player;
    if (Time::Now() < nextCollision_) return;
    nextCollision_ = Time::Now() + kBallCollideDelay;
    if (Time::UnscaledNow() >= holdBlockedUntil_) CheckPlayerTouch(player, impulse);
}

void Ball::CheckPlayerTouch(PlayerBase& player, float impulse) {
    if (!player.IsPhysicsEnabled() || player.CaughtInOffside()) return;

    if (player.OnBallTouch(Position().y, Length(Flat(Velocity())))) {
        Hold(player);
        if (player.IsGK()) return event_manager::Trigger(KeeperSavesTheBallEvent{{&player, impulse}});
        return event_manager::Trigger(PlayerControlBallEvent{{&player, impulse}});
    }

    const float speed = Length(Velocity());
    if (player.IsGK()) event_manager::Trigger(KeeperHitTheBallButCouldNotControlEvent{{&player, speed}});
    rigidbody_.AddForce(Flat(Position() - player.Position()) * (speed + 1.0f));
}

void Ball::OnTriggerStay(Collider& zone) {
    // Whoever hears of a goal or a ball out of play freezes the match at once, so each is announced only once.
    if (!HasFlag(match_.Status(), MatchStatus::Playing)) return;

    const std::string& tag = zone.Owner().Tag();
    const Vec3 position = Position();
    if (tag == zone_tags::kGoal) {
        event_manager::Trigger(GoalEvent{.homeOrAway = position.x <= pitch::kCentreSpot.x});
    } else if (tag == zone_tags::kOut) {
        if (const int corner = GetCornerIndex(position); corner != -1) event_manager::Trigger(OutEvent{.part = corner});
    } else if (tag == zone_tags::kThrowIn) {
        const float nudge = IsOnFarSide(position) ? -kThrowInNudge : kThrowInNudge;
        event_manager::Trigger(ThrowInEvent{.position = position + kForward * nudge});
    } else {
        return;
    }
    Release();
}

void Ball::LateUpdate() {
    Owner().SetPosition(glm::clamp(Position(), -kWorldLimit, kWorldLimit));
    rigidbody_.velocity = glm::clamp(Velocity(), -kWorldLimit, kWorldLimit);
}

}  // namespace korvel::match
