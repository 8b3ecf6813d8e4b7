/*
 * Moves a player's body by code rather than by physics, and keeps its animation and the ball he
 * carries in step. `MoveTo`, `Steer` and `Stop` only set a wanted direction and a share of top
 * speed; `ProcessMovement` later eases the real speed toward it and shifts the body. `LookTo`
 * turns the body separately, so he can run one way and face another. `SetPlayer` has to come
 * before any of these, since they read `player_` without a check.
 */
#include "presentation/body/code_based_controller.h"

#include <algorithm>
#include <array>

#include "engine/physics/rigidbody.h"
#include "match/ball/ball.h"
#include "match/flow/match_manager.h"
#include "match/players/engine_settings.h"
#include "match/players/player_base.h"
#include "match/players/tags.h"
#include "presentation/body/keeper_poise.h"
#include "presentation/body/player_animator.h"
#include "presentation/body/player_graphic.h"
#include "presentation/graphics/player_ui.h"

namespace korvel::presentation {
namespace {

using namespace match;
using Variable = PlayerAnimatorVariable;

/// By `MovementType`.
constexpr float kEffort[] = {0.25f, 0.75f, 1.0f};
/// Easing rates (1/s).
constexpr float kStopRate = 5.0f;
// Used as a share of the remaining gap per second: at 60 frames a second, each frame closes about
// 5% of it.
constexpr float kSlowDownRate = 3.0f;
constexpr float kAnimationRate = 4.0f;
/// A body that is slowing down halts below this speed (m/s).
constexpr float kSlowestMove = 0.5f;
/// How hard he is shown to pull up at the whistle (m/s²).
constexpr float kRunOutBraking = 7.0f;
/// Being put down further away than this (m) is a cut to another scene. One frame of a dive can go further.
constexpr float kCutDistance = 2.5f;
constexpr float kCutDistanceInADive = 5.0f;
/// A player is on his toes while the ball is this near (m).
constexpr float kAlertDistance = 30.0f;

// The limit is on the squared length, so vectors less than 0.00001 apart count as the same.
bool IsSame(Vec3 a, Vec3 b) { return SqrLength(a - b) < 1e-10f; }

// Yaw 0 faces +z and 90 degrees faces +x, hence x before z in `atan2`. Height plays no part.
Quat YawToward(Vec3 direction) { return YawRotation(Degrees(std::atan2(direction.x, direction.z))); }

/// Easing toward zero ends in numbers so small that arithmetic on them is very slow.
float Ease(float value, float target, float share) {
    const float eased = Lerp(value, target, share);
    return std::abs(eased) < 1e-20f ? 0.0f : eased;
}

bool IsAboutToKick(const PlayerBase& player) {
    using enum BehaviourId;
    const std::array kicks{ChipShootingBehaviour, ShootingBehaviour, PassingBehaviour, CrossingBehaviour};
    return std::any_of(kicks.begin(), kicks.end(), [&](BehaviourId id) { return player.Decisions().IsRunning(id); });
}

// Anyone without a team, and everyone outside open play, just gets the locomotion stance. A keeper
// readies himself only if an opponent has the ball or had it last; if nobody has held it yet, he
// does not.
Stance StanceOf(const PlayerBase& player) {
    const MatchManager* match = MatchManager::Current();
    if (player.Team() == nullptr || match == nullptr || match->Status() != MatchStatus::Playing)
        return Stance::Locomotion;
    const Ball& ball = match->MatchBall();
    if (Distance(ball.Position(), player.Position()) > kAlertDistance) return Stance::Locomotion;
    if (!player.IsGK()) return Stance::Ready;
    const PlayerBase* lastOnTheBall = ball.holderPlayer != nullptr ? ball.holderPlayer : ball.lastHolder;
    return lastOnTheBall != nullptr && !lastOnTheBall->IsTeammateOf(player) ? Stance::KeeperStance : Stance::Locomotion;
}

// The throw-in is tested first and so wins over the keeper's case. A keeper taking a goal kick
// counts as a normal carrier, even though he cannot be challenged.
BallSituation HowHeCarries(const PlayerBase& player) {
    if (player.SetPiece().isThrowHolder) return BallSituation::ThrowIn;
    return player.IsGKUntouchable() && !player.SetPiece().isGoalKickHolder ? BallSituation::GK : BallSituation::Normal;
}

}  // namespace

// Only a pointer to the player is kept, so he must outlive this body or at least its callbacks.
// Without a kit material the graphic keeps its present look, and everything else is still set up.
void CodeBasedController::SetPlayer(int number, PlayerBase& player, std::shared_ptr<Material> kitMaterial) {
    log::Info(log::kBehaviours, "[PlayerBase] Set Player ()");
    player_ = &player;
    const PlayerEntry& entry = *player.GetMatchPlayer().player;
    Owner().SetName(entry.name);
    Owner().SetLayer(Layer(tags::kPlayerLayer));
    FitBody(player);
    log::Info(log::kBehaviours, "Height: {} - Weight {}", entry.height, entry.weight);

    if (kitMaterial) parts_.playerGraphic.SetPlayer(number, *kitMaterial, entry);
    parts_.playerGraphic.SetGKGloves(player.IsGK());

    PlayerAnimator& animator = parts_.playerAnimator;
    animator.SetFloat(Variable::Agility, static_cast<float>(player.GetMatchPlayer().actualAgility) / 100.0f);
    animator.SetPersonality(number + entry.height);
    // Reads `player_` when the signal fires, not now, so a hit that is lost cancels the pending
    // kick of whoever the body belongs to at that moment.
    animator.onBallHitLost.Connect(*this, [this] { player_->CancelPendingHit(); });
    if (player.IsGK()) Owner().Add<KeeperPoise>(player);
}

void CodeBasedController::FitBody(const PlayerBase& player) {
    const MatchPlayer& skills = player.GetMatchPlayer();
    const auto weight = static_cast<float>(skills.player->weight);
    const auto height = static_cast<float>(skills.player->height);
    // Mass comes from strength, not from the weight that shapes the capsule and the scale.
    parts_.rigidbody.mass = skills.GetStrength();
    // Kinematic, because this class sets the position itself. `SetPhysicsEnabled` hands the body
    // over to the physics engine.
    parts_.rigidbody.isKinematic = true;

    CapsuleCollider& capsule = parts_.collider;
    // A weight of 72 gives a radius of 0.5, and 0.25 for a keeper. `MoveTo` also uses this radius
    // as its arrival distance, so changing it changes where players stop.
    capsule.radius = weight / 180.0f * (player.IsGK() ? 0.5f : 1.0f) * 1.25f;
    // Good jumpers get a taller capsule: a height of 180 with a jump of 50 gives 1.44 + 0.2 =
    // 1.64.
    capsule.height = height / 125.0f + static_cast<float>(skills.actualJump) * 0.4f / 100.0f;
    // Raised by half its height so that the capsule's bottom sits at the body's origin, on the
    // ground.
    capsule.center = kUp * (capsule.height / 2.0f);
    if (const MatchManager* match = MatchManager::Current()) capsule.material = match->Ground().playerColliderMaterial;
    Owner().SetLocalScale({weight * 0.01375f, height * 0.0058f, weight * 0.01375f});
}

void CodeBasedController::Start() {
    if (player_ == nullptr) return;
    // Squeezes agility from 0 to 100 into 0.5 to 1, so 80 gives 0.9 and even the least agile
    // player keeps half.
    const auto agility = static_cast<float>(player_->GetMatchPlayer().actualAgility);
    parts_.playerAnimator.SetFloat(Variable::Agility, agility / 200.0f + 0.5f);
    parts_.playerUI.SetName(player_->Name());
}

void CodeBasedController::SetAsLineReferee() { parts_.playerGraphic.SetRefereeFlag(true); }

IPlayerAnimator& CodeBasedController::Animator() const { return parts_.playerAnimator; }

// The two switches go together: a body moved by code has no active collider, and one moved by
// physics needs it.
void CodeBasedController::SetPhysicsEnabled(bool isEnabled) {
    isPhysicsEnabled_ = isEnabled;
    parts_.rigidbody.isKinematic = !isEnabled;
    parts_.collider.SetEnabled(isEnabled);
}

// Gives the turning rate and the angle still to turn, both measured from the direction of
// movement, not from where the body faces. The two curves multiply, so if either is zero nothing
// resists the turn; a product of 1 halves the rate.
CodeBasedController::Turn CodeBasedController::TurnToward(Vec3 wanted) const {
    if (IsSame(wanted, direction_)) return {1.0f, 0.0f};
    const EngineSettings& settings = EngineSettings::Current();
    const float angle = Angle(wanted, direction_);
    const float hardness = settings.agileToDirectionMoveSpeedHardness(moveSpeed_) *
                           settings.agileToDirectionAngleDifferencyHardness(angle);
    return {player_->GetMatchPlayer().GetAgility() / (hardness + 1.0f), angle};
}

// Meant to be called every frame. True means that he is within his own radius of the spot, though
// he may still be slowing down or turning. Height is ignored.
bool CodeBasedController::MoveTo(float deltaTime, Vec3 to, bool faceTowards, MovementType movementType) {
    const Vec3 way = Flat(to - Owner().Position());
    const bool hasArrived = Length(way) <= parts_.collider.radius;
    if (hasArrived) {
        Stop(deltaTime);
    } else {
        Steer(deltaTime, Normalized(way), movementType);
    }
    if (faceTowards) LookTo(deltaTime, way);
    return hasArrived;
}

void CodeBasedController::Steer(float deltaTime, Vec3 wanted, MovementType movementType) {
    // With no direction asked for he carries on the way he faces, as a zero vector has no angle to
    // turn by.
    if (wanted == Vec3(0.0f)) wanted = Owner().Forward();
    const auto [rate, angle] = TurnToward(wanted);
    const Vec3 heading = Normalized(direction_);
    // Rotates the heading rather than blending vectors, which would shrink to nothing halfway
    // through an about-turn. With 90 degrees to go and a share of 0.1 he turns 9 degrees; the
    // clamp stops a long frame from overshooting. The speed below uses the angle from before this
    // turn: at 90 degrees, an effort of 0.75 becomes 0.375.
    direction_ = heading == Vec3(0.0f)
                     ? wanted
                     : YawRotation(SignedAngle(heading, wanted) * Clamp01(deltaTime * rate)) * heading;
    // The sharper the turn, the more he has to slow down for it.
    targetMoveSpeed_ = Clamp01((1.0f - angle / 180.0f) * kEffort[Index(movementType)]);
}

// Returns whether he faces near enough to act, which can be true while the turn is still going on.
// No direction at all counts as done.
bool CodeBasedController::LookTo(float deltaTime, Vec3 direction) {
    const Vec3 wanted = Flat(direction);
    if (IsSame(wanted, Vec3(0.0f)) || IsSame(direction, Owner().Forward())) return true;

    float rate = TurnToward(wanted).rate;
    if (player_->IsHoldingBall()) rate *= EngineSettings::Current().agileToDirectionWhenHoldingBallModifier;
    Owner().SetRotation(Slerp(Owner().Rotation(), YawToward(wanted), deltaTime * rate));
    return Angle(wanted, Owner().Forward()) <= FacingTolerance();
}

// Degrees. A throw needs him almost square to it, while a carrier gets more leeway the higher the
// ball is: 60 on the ground, 90 at half a metre, and from 2 m up any facing will do.
float CodeBasedController::FacingTolerance() const {
    if (player_->SetPiece().isThrowHolder) return 10.0f;
    return player_->IsHoldingBall() ? 60.0f + 60.0f * Ball::Current()->Position().y : 60.0f;
}

// Eases only the wanted speed, so it has to be called repeatedly; `ProcessMovement` brings down
// the real one. The direction drifts back to where he faces, so that his next run starts from
// there.
void CodeBasedController::Stop(float deltaTime) {
    targetMoveSpeed_ = Ease(targetMoveSpeed_, 0.0f, kStopRate * deltaTime);
    direction_ = Lerp(direction_, Owner().Forward(), kStopRate * deltaTime);
}

void CodeBasedController::SetInstantPosition(Vec3 position) {
    // Nobody comes to a restart lying on the ground or in the middle of a kick.
    const float cutDistance = player_->IsOnJump() ? kCutDistanceInADive : kCutDistance;
    if (Distance(Flat(position), Owner().Position()) > cutDistance) parts_.playerAnimator.Interrupt();
    if (!player_->IsOnJump()) parts_.playerAnimator.DropShift();
    // Otherwise `RunOut` would carry on with the speed he had before he was moved.
    momentum_ = Vec3(0.0f);
    Owner().SetPosition(Flat(position));
}

// Keeps only the yaw, so a tilted rotation cannot lean the body over.
void CodeBasedController::SetInstantRotation(Quat rotation) { Owner().SetRotation(YawToward(rotation * kForward)); }

bool CodeBasedController::IsFrozen() const {
    const MatchManager* match = MatchManager::Current();
    return !IsEnabled() || match == nullptr || !HasFlag(match->Status(), MatchStatus::Playing | MatchStatus::Special);
}

void CodeBasedController::ProcessMovement(float deltaTime) {
    const MatchPlayer& skills = player_->GetMatchPlayer();
    const float targetSpeed =
        targetMoveSpeed_ * skills.GetTopSpeed() * (player_->IsHoldingBall() ? skills.GetDribbleSpeedModifier() : 1.0f);
    // Taken before the easing below, which can bring the speed level with its target.
    const bool isSpeedingUp = targetSpeed > moveSpeed_;
    const float rate = targetSpeed < moveSpeed_ ? kSlowDownRate : skills.GetAcceleration();
    moveSpeed_ = Ease(moveSpeed_, targetSpeed, rate * deltaTime);

    const bool isFrozen = IsFrozen();
    AnimateMovement(deltaTime, isFrozen);
    // Animation has already been updated, so a frozen player still eases into standing. His
    // position is left alone from here on.
    if (isFrozen) return RunOut(deltaTime);
    // A player setting off may move however slowly; the minimum applies only when he is not
    // speeding up, and keeps him from creeping through the long tail of the easing.
    const bool moves = isSpeedingUp || moveSpeed_ > kSlowestMove;
    // The smaller of the two speeds makes braking act at once: with a target of 3 and an eased
    // speed of 6 he already moves at 3, while `moveSpeed_` follows gradually.
    momentum_ = moves ? Normalized(direction_) * std::min(targetSpeed, moveSpeed_) : Vec3(0.0f);
    if (moves) Owner().SetPosition(Flat(Owner().Position() + momentum_ * deltaTime));
}

// Spends the momentum left from the last moving frame and passes it to the animator, without
// moving the owner. From 7 m/s it lasts one second and covers about 3.5 m.
void CodeBasedController::RunOut(float deltaTime) {
    momentum_ = MoveTowards(momentum_, Vec3(0.0f), kRunOutBraking * deltaTime);
    parts_.playerAnimator.RunOut(momentum_);
}

void CodeBasedController::AnimateMovement(float deltaTime, bool isFrozen) {
    PlayerAnimator& animator = parts_.playerAnimator;
    animator.SetFloat(Variable::MoveSpeed, std::max(moveSpeed_, kSlowestMove));
    animator.SetBool(Variable::IsHoldingBall, player_->IsHoldingBall());
    animator.SetStance(StanceOf(*player_));

    // Turns the heading into the body's own axes, x for sideways and z for forward, so running
    // where he faces gives pure forward motion. A zero heading when frozen lets both values ease
    // out.
    const Vec3 heading = isFrozen ? Vec3(0.0f) : glm::conjugate(Owner().Rotation()) * Normalized(direction_);
    for (const auto& [variable, share] :
         {std::pair{Variable::Horizontal, heading.x}, {Variable::Vertical, heading.z}}) {
        const float target = std::abs(share) < 0.001f ? 0.0f : share * targetMoveSpeed_;
        animator.SetFloat(variable, Ease(animator.GetFloat(variable), target, kAnimationRate * deltaTime));
    }
}

// The ball follows him only in open play or at a throw-in. At other times it stays where it lies
// and the animator is told where that is.
void CodeBasedController::Up(float deltaTime, MatchStatus matchStatus, Ball& ball) {
    if (!player_->IsHoldingBall()) return;
    if (matchStatus == MatchStatus::Playing || player_->SetPiece().isThrowHolder) {
        CarryBall(deltaTime, ball);
    } else {
        parts_.playerAnimator.AddressBall(ball.Position());
    }
}

// While he is about to kick, the follow speed drops with the ball's height: 0.7 at 0.3 m, and no
// lower than 0.4 from 0.6 m up.
void CodeBasedController::CarryBall(float deltaTime, Ball& ball) const {
    // A high ball that he means to play on comes down slowly, to be struck while it is still in the air.
    const float speedMod = IsAboutToKick(*player_) ? std::clamp(1.0f - ball.Position().y, 0.4f, 1.0f) : 1.0f;
    const BallSituation situation = HowHeCarries(*player_);
    ball.HolderBehave(parts_.ballPoint.GetPosition(situation), parts_.ballPoint.GetRotation(situation), deltaTime,
                      speedMod);
}

void CodeBasedController::SetHeadLook(float deltaTime, Vec3 target, float weight) {
    parts_.playerAnimator.SetLook(deltaTime, target, weight);
}

// Passes on the ball's height at this moment, so the call has to come while the ball is where it
// will be struck.
std::optional<Variable> CodeBasedController::HitBall(Vec3 targetVelocity, Variable requested, float ballHoldTime,
                                                     bool disableVolley) {
    return parts_.playerAnimator.PlayBallHitAnimation(targetVelocity, requested, Ball::Current()->Position().y,
                                                      ballHoldTime, disableVolley);
}

void CodeBasedController::BallHitEvent() {
    // The event can reach a body that has not been given a player.
    if (player_ != nullptr) player_->BallHitEvent();
}

bool CodeBasedController::IsAnimationABlocker(std::span<const Variable> clips) const {
    return parts_.playerAnimator.IsCurrentClipBlocker(clips);
}

void CodeBasedController::SetOffside(bool isShown) { parts_.playerUI.ShowOffside(isShown); }

void CodeBasedController::SetUI(bool isShown) { parts_.playerUI.ShowName(isShown); }

void CodeBasedController::OnCollisionEnter(const Collision& collision) {
    if (player_ != nullptr) player_->OnCollision(collision);
}

}  // namespace korvel::presentation
