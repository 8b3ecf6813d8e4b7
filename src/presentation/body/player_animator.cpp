/*
 * Requests from the match become animator parameters, states and layer weights, and the body is
 * drawn shifted from its real place where a dead ball or a whistle calls for it. A hit gets a clip
 * and then a foot, and stays in windUp_ until the contact event clears it or OnAnimate finds
 * another state playing and raises onBallHitLost. AddressBall and RunOut leave values that the
 * next OnAnimate uses up, so they must be repeated each frame. Writes of floats, triggers and
 * layer weights are dropped while the body is inactive.
 */
#include "presentation/body/player_animator.h"

#include <algorithm>

#include "engine/core/time.h"
#include "match/ball/ball_options.h"
#include "presentation/body/player_graphic.h"

namespace korvel::presentation {
namespace {

using enum PlayerAnimatorVariable;
using HitOptions = match::EngineOptions_BallHitAnimations;

constexpr int kCelebrationLayer = 1;
/// Seconds.
constexpr float kCelebrationFade = 0.45f;
constexpr float kStanceFade = 0.35f;
/// The least that `MoveSpeed` is ever set to.
constexpr float kWalkingPace = 0.5f;

/// Where the clips have the right foot meet the ball, within the body.
constexpr Vec3 kKickSpot{0.1f, 0.0f, 0.44f};
/// How far behind a dead ball he waits, and how far from his real place he may be shown (m).
constexpr float kRunUp = 0.85f;
constexpr float kLargestShift = 2.0f;
/// How quickly he gets there (1/s), and at most (m/s).
constexpr float kStepUpRate = 18.0f;
constexpr float kFastestStepUp = 8.0f;
// At a MoveSpeed of 5 he loses 1.5 m of shift per second.
constexpr float kShiftLostPerMetre = 0.3f;

/// A ball that has only just arrived is struck where it is, in the air.
PlayerAnimatorVariable ChooseHit(PlayerAnimatorVariable requested, float height, bool isJustIn, bool disableVolley) {
    const HitOptions& options = HitOptions::Current();
    // Both limits are excluded, and a ball he has held for longer never counts as being in the
    // air.
    const auto isBetween = [&](float low, float high) { return isJustIn && height > low && height < high; };
    const bool isVolley = isBetween(options.ballHeightVolleyStart, options.ballHeightVolleyEnd);
    const bool isGroundHeader = isBetween(options.ballHeightGroundHeaderUntil, options.ballHeightVolleyStart);
    const bool isHeader = isJustIn && height > options.ballHeightVolleyEnd;

    // The first clip that both suits and is found in the settings wins. With volleys disabled, a
    // ball at volley height is headed. The requested clip suits any ball and so must stay last.
    for (const auto& [clip, suits] : {std::pair{Volley_R, isVolley && !disableVolley},
                                      {GroundHeader_R, isGroundHeader},
                                      {Header_R, isHeader || (isVolley && disableVolley)},
                                      {requested, true}}) {
        if (suits && options.animSettings.Find(clip)) return clip;
    }
    // If even the requested clip is not found, the first enabled entry serves, then the first
    // entry of all, and with an empty list the request itself, so a clip always comes back.
    const auto& entries = options.animSettings.entries;
    for (const auto& [clip, isEnabled] : entries) {
        if (isEnabled) return clip;
    }
    return entries.empty() ? requested : entries.front().id;
}

}  // namespace

PlayerAnimator::PlayerAnimator(Animator& animator)
    : animator_(animator), animatorVariableHashes_(AnimatorEnumHasher::GetHashes<PlayerAnimatorVariable>(animator)) {
    for (const Stance stance : kEnumValues<Stance>) stanceStates_[Index(stance)] = animator.GetState(ToString(stance));
    for (const PlayerAnimatorVariable variable : kEnumValues<PlayerAnimatorVariable>) {
        states_[Index(variable)] = animator.Machine().FindState(0, ToString(variable));
    }
    // Clearing windUp_ at contact keeps OnAnimate from reporting a lost hit when the clip later
    // ends. The dead ball goes too, or the next Shift could still draw him to where it lay.
    animator.onEvent.Connect(*this, [this](std::string_view name) {
        if (name != PlayerEventReceiver::kBallHitEvent) return;
        windUp_.reset();
        deadBall_.reset();
    });
}

void PlayerAnimator::SetFloat(PlayerAnimatorVariable variable, float value) {
    if (!Owner().IsActiveInHierarchy()) return;
    animator_.SetFloat(Parameter(variable), value);
    if (variable == MoveSpeed && playerGraphic != nullptr) playerGraphic->SetClothPower(value + 1.0f);
}

void PlayerAnimator::SetTrigger(PlayerAnimatorVariable variable) {
    if (!Owner().IsActiveInHierarchy()) return;
    log::Info(log::kBehaviours, "[PlayerRenderer] SetTrigger () => {}", variable);
    animator_.SetTrigger(Parameter(variable));
}

void PlayerAnimator::SetLayerWeight(int layerIndex, float value) {
    if (!Owner().IsActiveInHierarchy()) return;
    if (layerIndex != kCelebrationLayer) return animator_.SetLayerWeight(layerIndex, value);

    // From here the layer's own transitions take a happy man to the start of his celebration.
    if (wantedCelebrationWeight_ == 0.0f) animator_.Play(dejectionState_, 0.0f, kCelebrationLayer);
    // A lower weight applies at once, while a higher one is only noted here and reached by
    // FadeInCelebration. Going from 0 to 1 leaves the layer at 0 for now; going from 1 to 0 clears
    // it immediately.
    wantedCelebrationWeight_ = value;
    celebrationWeight_ = std::min(celebrationWeight_, value);
    animator_.SetLayerWeight(kCelebrationLayer, celebrationWeight_);
}

void PlayerAnimator::LerpHandsTo(float weight) {
    if (gkIkController != nullptr) gkIkController->LerpTo(weight);
}

void PlayerAnimator::SetLook(float deltaTime, Vec3 worldPosition, float weight) {
    if (headLook != nullptr) headLook->SetTarget(deltaTime, worldPosition, weight);
}

void PlayerAnimator::SetPersonality(int number) {
    animator_.Stagger(1.618f * static_cast<float>(number));
    // Numbers 1, 4 and 7 put their hands on their heads, 2, 3 and 5 on their hips. SetLayerWeight
    // plays this state, so the number has to be set before the first celebration.
    dejectionState_ = animator_.GetState(number % 3 == 1 ? "HandsOnHead" : "HandsOnHips", kCelebrationLayer);
}

void PlayerAnimator::SetStance(Stance stance) {
    const int current = animator_.CurrentState(), wanted = stanceStates_[Index(stance)];
    // Only a change from one stance to another is made, so a kick or a save is not cut short.
    // Asking again for the current stance does not restart its fade.
    const bool isInAStance = std::find(stanceStates_.begin(), stanceStates_.end(), current) != stanceStates_.end();
    if (current != wanted && isInAStance) animator_.Play(wanted, kStanceFade);
}

// windUp_ is left set, so a hit that is cut off here is still reported through onBallHitLost by
// the next OnAnimate.
void PlayerAnimator::Interrupt() {
    animator_.SetTrigger(StateMachine::kNone);
    animator_.Play(AtEaseState());
    DropShift();
}

bool PlayerAnimator::IsCurrentClipBlocker(std::span<const PlayerAnimatorVariable> blockers) const {
    const int current = animator_.CurrentState();
    return std::any_of(blockers.begin(), blockers.end(),
                       [&](PlayerAnimatorVariable clip) { return states_[Index(clip)] == current; });
}

std::optional<PlayerAnimatorVariable> PlayerAnimator::PlayBallHitAnimation(Vec3 targetVelocity,
                                                                           PlayerAnimatorVariable requested,
                                                                           float ballHeight, float ballHoldTime,
                                                                           bool disableVolley) {
    const HitOptions& options = HitOptions::Current();
    // Refused before anything is changed: a waiting throw-in stays waiting and no trigger is set.
    if (IsCurrentClipBlocker(options.ballHitActionBlockers)) return std::nullopt;

    // ballHoldTime is a moment on the clock, not a duration. For a ball received at 10.0 s and an
    // offset of 0.3 s, the special clips are open until 10.3 s.
    const bool isJustIn = Time::Now() < ballHoldTime + options.specialBallHitTimeOffset;
    PlayerAnimatorVariable hit = ChooseHit(requested, ballHeight, isJustIn, disableVolley);
    // A throw-in overrides whatever was chosen by height, and ends the idle pose so that the next
    // hit is not a throw as well.
    if (GetBool(ThrowInIdle)) {
        hit = Throw_R;
        SetBool(ThrowInIdle, false);
    }
    // The footed clip is the one played and watched for, while the caller gets the clip as it was
    // before a foot was chosen.
    windUp_ = FootedAnim(hit, targetVelocity);
    SetTrigger(*windUp_);
    return hit;
}

PlayerAnimatorVariable PlayerAnimator::FootedAnim(PlayerAnimatorVariable defaultAnim, Vec3 targetVelocity) const {
    const std::string_view name = ToString(defaultAnim);
    const std::string family(name.substr(0, name.find('_')));
    // The angle runs from the kick to his facing, so it is positive for a kick to the left.
    // Volley_R is cut to Volley and becomes Volley_R or Volley_L; a kick dead ahead gives 0 and
    // takes _L.
    const bool goesLeft = SignedAngle(Flat(targetVelocity), Owner().Forward()) > 0.0f;
    return ParseEnum<PlayerAnimatorVariable>(family + (goesLeft ? "_R" : "_L")).value_or(defaultAnim);
}

void PlayerAnimator::Shift() {
    // Both values are taken out even if only one is used, so neither can linger into a later
    // frame. The dead ball has precedence over the run-out.
    const std::optional<Vec3> ball = std::exchange(deadBall_, std::nullopt);
    const std::optional<Vec3> runOut = std::exchange(runOut_, std::nullopt);
    const Vec3 shift = animator_.Shift();
    if (ball) {
        // He waits 0.85 m behind the ball and closes to 0.44 m once the kick is wound up, with the
        // ball 0.1 m to the side of the kicking foot.
        Vec3 spot = windUp_ ? kKickSpot : kForward * kRunUp;
        if (windUp_ && ToString(*windUp_).ends_with("_L")) spot.x = -spot.x;
        const Vec3 wanted = MoveTowards(Vec3(0.0f), Flat(*ball - Owner().TransformPoint(spot)), kLargestShift);
        // At 60 frames a second with 1 m to go, the easing asks for 0.3 m but the speed limit
        // allows 0.13 m. Within about 0.44 m the easing is the slower of the two and brings him in
        // softly.
        const Vec3 eased = Lerp(shift, wanted, kStepUpRate * Time::Delta());
        animator_.SetShift(MoveTowards(shift, eased, kFastestStepUp * Time::Delta()));
    } else if (runOut) {
        animator_.SetShift(shift + *runOut * Time::Delta());
    } else if (shift != Vec3(0.0f)) {
        // He works it off as he runs, where it does not show.
        animator_.SetShift(MoveTowards(shift, Vec3(0.0f), kShiftLostPerMetre * GetFloat(MoveSpeed) * Time::Delta()));
    }
}

void PlayerAnimator::FadeInCelebration() {
    // A beaten keeper needs his arms to land on and to get up with.
    if (celebrationWeight_ >= wantedCelebrationWeight_ || animator_.CurrentState() != AtEaseState()) return;
    // A full fade takes 0.45 s of standing at ease, and the minimum keeps the last step from
    // overshooting.
    celebrationWeight_ = std::min(celebrationWeight_ + Time::Delta() / kCelebrationFade, wantedCelebrationWeight_);
    animator_.SetLayerWeight(kCelebrationLayer, celebrationWeight_);
}

void PlayerAnimator::OnAnimate() {
    Shift();
    // Another state before the contact event means that the hit will not come. windUp_ is cleared
    // before the signal, since a listener may start a new hit that a later reset would wipe.
    if (windUp_ && animator_.CurrentState() != states_[Index(*windUp_)]) {
        windUp_.reset();
        onBallHitLost();
    }
    FadeInCelebration();
    // At walking pace the ball does not roll; only the speed above it counts.
    if (ballDribbleAnimator != nullptr) ballDribbleAnimator->speed = GetFloat(MoveSpeed) - kWalkingPace;
}

}  // namespace korvel::presentation
