#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/layer_player.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace korvel {

/// Plays a `StateMachine` on its object. States, clocks and events move on every frame; a pose is worked out only when
/// somebody asks for it, and asking changes nothing.
///
/// Parameters, states and bones are named by their index; a parameter that is `StateMachine::kNone` is ignored.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const StateMachine> machine);

    const StateMachine& Machine() const { return *machine_; }
    /// Throws an `AssetError` if the skeleton has no such bone.
    int GetBone(std::string_view name) const { return machine_->model->GetBone(name); }
    /// Likewise if the layer has no such state.
    int GetState(std::string_view name, int layer = 0) const;

    void SetFloat(int parameter, float value) {
        if (parameter != StateMachine::kNone) values_[parameter] = value;
    }
    float GetFloat(int parameter) const { return parameter != StateMachine::kNone ? values_[parameter] : 0.0f; }
    void SetBool(int parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    bool GetBool(int parameter) const { return GetFloat(parameter) != 0.0f; }
    /// Holds for the next animation step only, and until another is set, so a trigger never fires late.
    void SetTrigger(int parameter);

    /// The first layer has weight 1 and the others 0 until this says otherwise.
    void SetLayerWeight(int layer, float weight);
    /// The state that is playing or being faded in.
    int CurrentState(int layer = 0) const { return layers_[layer].Current().index; }
    /// Starts a state, whatever the transitions say.
    void Play(int state, float fade = 0.0f, int layer = 0);
    /// Moves the idle and the stride on, so that bodies made together do not move as one.
    void Stagger(float seconds);

    /// Shows the skeleton this far from its object, in the world's axes. The gaits walk it there.
    void SetShift(Vec3 shift);
    Vec3 Shift() const { return shift_; }
    /// Mixes in the low clip (down to -1) or the high clip (up to 1) of the states that have them.
    void SetReach(float reach);
    /// Turns the head, on top of what the clips do, by as much as a point within the model lies off straight ahead.
    void SetLookAt(Vec3 target, float weight);
    /// Makes a hand reach for a pose within the model, by bending the two bones above it.
    void SetHandGoal(int hand, const BonePose& goal, float weight);
    /// Makes the skin of one bone thicker or thinner; its children keep their size and place.
    void SetBoneScale(int bone, Vec3 scale);

    /// These two change the finished pose, within the model, until the animator next moves on or is told anything.
    void TouchUpBranch(int bone, Quat turn);
    void TouchUpLimb(int end, const BonePose& goal);

    /// How much of the pose is standing, walking or running, 0 to 1.
    float GaitShare() const { return Allowed(&StateMachine::State::banking); }
    /// Of the gaits (m/s).
    float Pace() const { return stride_.pace; }
    /// A bone of the finished pose, within the model.
    const BonePose& BoneInModel(int bone) const { return Pose()[bone]; }
    /// Where a bone would stand within the model without any clip.
    Vec3 RestPosition(int bone) const;
    /// A bone within its parent, as the clips have it. Cheap, since no other bone is looked at.
    BonePose SampleBone(int bone) const;

    /// For `SkinnedMeshRenderer::palette`: bends the meshes of `skinned`, whose bones are matched with ours by name.
    /// The renderer stands on this object or on a child without an offset. One animator bends one model.
    std::function<std::span<const Mat4>()> Palette(std::shared_ptr<const Model> skinned);

    /// The events of the current states' clips, each once whenever its time is passed.
    Signal<std::string_view> onEvent;
    /// Clock rate of everything that plays.
    float speed = 1.0f;

    void OnAnimate() override;

private:
    struct Goal {
        int bone = Bone::kNone;
        BonePose pose;
        float weight = 0.0f;
    };

    void FollowBody(float deltaTime);
    void Invalidate() { isPoseFresh_ = isPaletteFresh_ = false; }
    float Allowed(float StateMachine::State::*effect) const { return layers_.front().Mixed(effect); }
    const std::vector<BonePose>& Pose() const;
    void SampleClips() const;
    void ApplyLookAt() const;
    void ApplyHandGoals() const;
    std::span<const Mat4> SkinMatrices() const;

    std::shared_ptr<const StateMachine> machine_;
    std::vector<float> values_;
    int trigger_ = StateMachine::kNone;
    std::vector<LayerPlayer> layers_;
    Stride stride_;
    Vec3 shift_{0.0f}, lastShift_{0.0f};

    Vec3 lookTarget_{0.0f};
    float lookWeight_ = 0.0f;
    std::array<Goal, 2> handGoals_;
    std::vector<Vec3> boneScales_;

    std::shared_ptr<const Model> skinned_;
    std::vector<int> skinnedBones_;  ///< Ours, for each of `skinned_`'s.
    mutable std::vector<BonePose> pose_;
    mutable std::vector<Mat4> palette_;
    mutable bool isPoseFresh_ = false, isPaletteFresh_ = false;
};

}  // namespace korvel
