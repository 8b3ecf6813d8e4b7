#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/log.h"
#include "match/players/player_controller.h"
#include "presentation/body/model_parts.h"

namespace korvel::presentation {

class PlayerGraphic;
using match::PlayerAnimatorVariable;

/// How a player without the ball carries himself: at ease, on his toes, or crouched in goal. Each names its state.
KORVEL_ENUM(Stance, Locomotion, Ready, KeeperStance);

struct AnimatorEnumHasher {
    /// For each member of an enumeration, the animator's parameter of the same name, or none.
    template <NamedEnum E>
    static std::array<int, kEnumCount<E>> GetHashes(const Animator& animator) {
        const StateMachine& machine = animator.Machine();
        if (std::ssize(machine.parameters) != kEnumCount<E>) {
            log::Warning(
                log::kBehaviours,
                "[AnimatorEnumHasher] Animator Parameter Count {} doesnt match with the enum. You may need to fix it.",
                machine.parameters.size());
        }
        std::array<int, kEnumCount<E>> hashes;
        for (const E member : kEnumValues<E>) hashes[Index(member)] = machine.FindParameter(ToString(member));
        return hashes;
    }
};

/// Drives a body's `Animator` in the match's terms. While the body is inactive its parameters read as 0 and stay put.
class PlayerAnimator : public Component, public match::IPlayerAnimator {
public:
    explicit PlayerAnimator(Animator& animator);

    /// Each may be missing.
    IKController* gkIkController = nullptr;
    HeadLook* headLook = nullptr;
    DribbleAnimator* ballDribbleAnimator = nullptr;
    PlayerGraphic* playerGraphic = nullptr;

    void SetFloat(PlayerAnimatorVariable variable, float value) override;
    float GetFloat(PlayerAnimatorVariable variable) const override { return animator_.GetFloat(Parameter(variable)); }
    void SetBool(PlayerAnimatorVariable variable, bool value) override {
        animator_.SetBool(Parameter(variable), value);
    }
    bool GetBool(PlayerAnimatorVariable variable) const override { return animator_.GetBool(Parameter(variable)); }
    void SetTrigger(PlayerAnimatorVariable variable) override;
    /// A layer fades in, but goes at once: it is taken off behind a camera cut.
    void SetLayerWeight(int layerIndex, float value) override;
    void LerpHandsTo(float weight) override;

    void SetAnimatorSpeed(float speed) { animator_.speed = speed; }
    void SetAnimator(bool isEnabled) { animator_.SetEnabled(isEnabled); }
    void SetLook(float deltaTime, Vec3 worldPosition, float weight);
    /// Gives him a rhythm and a way of taking a goal badly that his neighbours do not share.
    void SetPersonality(int number);
    /// Takes effect if he is doing nothing else.
    void SetStance(Stance stance);
    /// A dead ball does not come to his foot, so he is shown stepping round behind it, and up to it as he kicks.
    void AddressBall(Vec3 ballPosition) { deadBall_ = ballPosition; }
    /// The whistle stops a body dead, so he is shown running on at this velocity. He has to be told afresh each frame.
    void RunOut(Vec3 velocity) { runOut_ = velocity; }
    /// Shows him where he really is.
    void DropShift() { animator_.SetShift(Vec3(0.0f)); }
    /// Drops whatever he is doing and stands him up.
    void Interrupt();

    /// Whether one of these clips plays or is being faded in.
    bool IsCurrentClipBlocker(std::span<const PlayerAnimatorVariable> blockers) const;
    /// See `IPlayerController::HitBall`. Once it has started a clip, its contact frame or `onBallHitLost` follows.
    std::optional<PlayerAnimatorVariable> PlayBallHitAnimation(Vec3 targetVelocity, PlayerAnimatorVariable requested,
                                                               float ballHeight, float ballHoldTime,
                                                               bool disableVolley);
    /// The right-footed member of the family for a kick to the left, else the left-footed one. A clip that has no feet
    /// to choose from is returned as it is.
    PlayerAnimatorVariable FootedAnim(PlayerAnimatorVariable defaultAnim, Vec3 targetVelocity) const;

    /// Something else took over the body before the contact frame.
    Signal<> onBallHitLost;

    void OnAnimate() override;

private:
    int Parameter(PlayerAnimatorVariable variable) const {
        return Owner().IsActiveInHierarchy() ? animatorVariableHashes_[Index(variable)] : StateMachine::kNone;
    }
    int AtEaseState() const { return stanceStates_[Index(Stance::Locomotion)]; }
    void FadeInCelebration();
    void Shift();

    Animator& animator_;
    std::array<int, kEnumCount<PlayerAnimatorVariable>> animatorVariableHashes_;
    /// The state that each trigger starts has the trigger's name.
    std::array<int, kEnumCount<PlayerAnimatorVariable>> states_;
    std::array<int, kEnumCount<Stance>> stanceStates_;
    /// The hit that has been started and has not reached its contact frame.
    std::optional<PlayerAnimatorVariable> windUp_;
    /// Where the dead ball that he is to kick lies; it has to be told afresh each frame.
    std::optional<Vec3> deadBall_;
    std::optional<Vec3> runOut_;
    float celebrationWeight_ = 0.0f, wantedCelebrationWeight_ = 0.0f;
    int dejectionState_ = 0;
};

}  // namespace korvel::presentation
