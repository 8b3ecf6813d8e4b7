#include "match/ball/ball.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "match/ball/ball_options.h"
#include "match/ball/ballistics.h"
#include "match/flow/match_events.h"
#include "match/flow/match_manager.h"
#include "match/flow/match_stage.h"
#include "match/players/engine_settings.h"
#include "match/players/player_base.h"
#include "match/players/tags.h"
#include "match/team/game_team.h"

namespace korvel::match {
namespace {

/// Unscaled seconds after a release in which nobody can take the ball, and in which it passes through its last holder.
constexpr float kHoldBlockTime = 0.25f;
constexpr float kIgnoreHitterTime = 1.0f;

constexpr float kDeadBallHeight = 0.1f;
/// A kick from below this height (m) may scuff the grass.
constexpr float kScuffHeight = 0.2f;
/// The cross indicator floats just above the grass, and keeps this far (m) inside the lines.
constexpr float kIndicatorHeight = 0.05f;
constexpr float kIndicatorMargin = 1.0f;

}  // namespace

Ball::Ball(MatchManager& match, Rigidbody& rigidbody, Collider& collider)
    : match_(match), rigidbody_(rigidbody), collider_(collider), playerLayer_(Layer(tags::kPlayerLayer)) {}

GameTeam* Ball::HolderTeam() const { return holderPlayer != nullptr ? holderPlayer->Team() : nullptr; }

void Ball::Hold(PlayerBase& player) {
    if (holderPlayer != nullptr) Release();
    lastTouchedPlayer = &player;
    match_.ResetOffsides();
    log::Info(log::kMatch, "[Ball] Hold by {}", player.Name());

    holderPlayer = &player;
    takenAt_ = Position();
    followProgress_ = 0.0f;
    rigidbody_.isKinematic = true;
    collider_.SetEnabled(false);

    player.OnBallHold();
    match_.ResetBehaviours();
}

void Ball::Release() {
    rigidbody_.isKinematic = false;
    collider_.SetEnabled(true);

    lastHolder = holderPlayer;
    if (holderPlayer != nullptr) {
        IgnoreCollisionTemporary(*holderPlayer);
        holderPlayer->OnBallRelease();
    }
    holderPlayer = nullptr;
    holdBlockedUntil_ = Time::UnscaledNow() + kHoldBlockTime;
}

void Ball::IgnoreCollisionTemporary(PlayerBase& player) {
    Collider& body = player.Body().BodyCollider();
    collider_.IgnoreCollision(body);
    // A second release starts the second afresh, so that the first one's end cannot put a player in his own kick's way.
    std::erase_if(ignored_, [&](const IgnoredBody& ignored) { return ignored.body == &body; });
    ignored_.push_back({&body, Time::UnscaledNow() + kIgnoreHitterTime});
}

void Ball::Update() {
    std::erase_if(ignored_, [this](const IgnoredBody& ignored) {
        if (Time::UnscaledNow() < ignored.until) return false;
        if (ignored.body) collider_.IgnoreCollision(*ignored.body, false);
        return true;
    });
}

bool Ball::HolderBehave(Vec3 position, Quat rotation, float deltaTime, float speedMod) {
    const MatchStatus status = match_.Status();
    if (holderPlayer == nullptr || status == MatchStatus::WaitingForKickOff || status == MatchStatus::NotPlaying) {
        return false;
    }

    followProgress_ = std::min(followProgress_ + deltaTime * holdedBallFollowSpeed * speedMod, 1.0f);
    const float followed = followSpeedCurve(followProgress_);
    const Vec3 carried = Lerp(takenAt_, position, followed);

    rigidbody_.velocity = Vec3(0.0f);
    Owner().SetPosition(HasFlag(status, MatchStatus::Playing) ? pitch::KeepInside(carried) : carried);
    Owner().SetRotation(rotation);
    return followed >= 1.0f;
}

void Ball::ResetBall(Vec3 target) {
    log::Info(log::kMatch, "Ball Reset ()");
    rigidbody_.velocity = rigidbody_.angularVelocity = Vec3(0.0f);
    Owner().SetPosition({target.x, kDeadBallHeight, target.z});
    lastTouchedPlayer = nullptr;
    // A dead ball is no cross. Only a contact ends cross mode, and a ball put dead goes to the taker, where it touches
    // nothing: the old cross's landing marker would stay up all through the restart.
    SetCrossMode(false);
    Release();
}

bool Ball::Pass(Vec3 target, PlayerBase& hitter, float speedMod, bool ignoreOffside) {
    const EngineSettings& settings = EngineSettings::Current();
    const MatchPlayer& passer = hitter.GetMatchPlayer();
    const float distance = Distance(Position(), target);
    const float skill = Lerp(static_cast<float>(passer.actualLongBall), static_cast<float>(passer.actualPassing),
                             settings.LongBallSkillPercentageAtDistance(distance));

    const Vec3 lob = BallisticVelocity(Flat(Position()), WithError(target, skill), settings.PassHeight(distance));
    log::Info(log::kMatch, "[Ball] Pass => {} required salt velocity.", Length(lob));
    const Vec3 velocity = lob * settings.passPowerDistanceCurve(distance) * speedMod;
    // A kick that cannot leave the foot is none: its event would count a pass that was never made.
    if (!IsFinite(velocity)) return false;

    const float power = Length(velocity);
    if (!hitter.SetPiece().isThrowHolder) event_manager::Trigger(PlayerPassEvent{{&hitter, power}});
    BallHit(hitter, velocity, ignoreOffside);
    match_.DelayBehaviourSelectionByReactionSkill();
    log::Info(log::kMatch, "[Ball] Pass => {} magniute", power);
    return true;
}

bool Ball::Cross(Vec3 target, PlayerBase& hitter, bool ignoreOffside) {
    const EngineSettings& settings = EngineSettings::Current();
    const auto& crossing = EngineOptions_CrossBallSettings::Current();
    const Vec3 from = hitter.Position();
    const Vec3 landing = crossing.CrossPoint(from, WithError(target, hitter.GetMatchPlayer().GetLongBall()));

    const float height = Position().y;
    const float angle = settings.CrossHeight(Distance(from, landing)) + height -
                        std::abs(settings.shootHeightByBallHeightCurve(height));
    const Vec3 velocity = BallisticVelocity(Position(), landing, angle);
    // Nor is it a cross: cross mode would send the receivers after a ball that is still at the kicker's feet.
    if (!IsFinite(velocity)) return false;

    BallHit(hitter, velocity, ignoreOffside);
    match_.DelayBehaviourSelectionByReactionSkill();
    const float power = Length(velocity);
    if (!hitter.SetPiece().isThrowHolder) event_manager::Trigger(PlayerCrossEvent{{&hitter, power}});

    // A cross driven downward has no rise; the prediction raises it to a fractional power, which a negative number
    // would turn into not-a-number, and the receivers would run for nowhere.
    crossRise_ = std::max(velocity.y, 0.0f);
    crossTarget = Flat(crossing.TargetPointForDrag(from, landing));
    crossIndicator->SetPosition(pitch::KeepInside({landing.x, kIndicatorHeight, landing.z}, kIndicatorMargin));
    SetCrossMode(true);
    crossCollisionCheck_ = Time::Now() + 2.0f * Time::kFixedDelta;
    log::Info(log::kMatch, "[Ball] Cross => {} magniute", power);
    return true;
}

bool Ball::Shoot(Vec3 velocity, PlayerBase& hitter) {
    log::Info(log::kMatch, "[Ball] Shoot");
    if (!IsFinite(velocity)) return false;

    event_manager::Trigger(PlayerShootEvent{{&hitter, Length(velocity)}});
    BallHit(hitter, velocity, false);
    return true;
}

Vec3 Ball::WithError(Vec3 target, float skill) const {
    const Vec3 toTarget = target - Position();
    return Position() + Length(toTarget) * ApplyDirectionError(Normalized(toTarget), skill);
}

void Ball::BallHit(PlayerBase& hitter, Vec3 velocity, bool ignoreOffside) {
    const EngineSettings& settings = EngineSettings::Current();
    if (Position().y < kScuffHeight && Length(velocity) > static_cast<float>(random::Range(0, 100))) {
        Stage().MarkGrass(GrassMark::Kick, Position(), kNoRotation);
    }
    velocity.y -= settings.shootHeightByBallHeightCurve(Position().y);

    if (ignoreOffside) {
        match_.ResetOffsides();
    } else {
        match_.AssignOffsides(*hitter.Team(), hitter);
    }
    match_.PlayOn();
    Release();

    if (Length(velocity) < settings.ballMinHitVelocity) velocity = Normalized(velocity) * settings.ballMinHitVelocity;
    log::Info(log::kMatch, "[Ball] Velocity => {}", velocity);
    rigidbody_.velocity = rigidbody_.angularVelocity = velocity;
    onBallHit(*hitter.Team());
}

void Ball::SetCrossMode(bool isOn) {
    isOnCrossMode_ = isOn;
    crossIndicator->SetActive(isOn);
}

}  // namespace korvel::match
