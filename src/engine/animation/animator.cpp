/*
 * Runs a layered state machine on a skeleton and turns the result into bone poses and skin
 * matrices. OnAnimate moves the clocks, follows transitions and fires clip events, but computes no
 * pose. The pose is built on the first call to Pose after a change: clips, then the look, then the
 * hands. The matrices are likewise built on demand, from the finished pose. Setters call
 * Invalidate so that the next read sees them, while the TouchUp methods edit the finished pose and
 * last until it is built again.
 */
#include "engine/animation/animator.h"

#include "engine/animation/inverse_kinematics.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"

namespace korvel {
namespace {

/// Calls `fire` for each event in [from, to) of a state's clock, lap after lap if it loops.
template <class Fire>
void ForEachEvent(const StateMachine::State& state, float from, float to, Fire fire) {
    if (state.clip == nullptr || state.clip->events.empty()) return;
    const float duration = state.clip->duration;
    // A looping state's clock runs on past the clip's end. With a clip of 2 s, an event at 0.5 and
    // a step from 3.9 to 4.6, laps 1 and 2 are tried and give 2.5 and 4.5, of which the second
    // fires. As `to` is left out and is the next step's `from`, no event fires twice.
    const int firstLap = state.loops ? static_cast<int>(from / duration) : 0;
    const int lastLap = state.loops ? static_cast<int>(to / duration) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const Clip::Event& event : state.clip->events) {
            const float time = static_cast<float>(lap) * duration + event.time;
            if (time >= from && time < to) fire(event.name);
        }
    }
}

}  // namespace

// The values and the bone scales are sized from machine_, so it has to be declared before them in
// the class.
Animator::Animator(std::shared_ptr<const StateMachine> machine)
    : machine_(std::move(machine)),
      values_(machine_->parameters.size()),
      boneScales_(machine_->model->skeleton.size(), Vec3(1.0f)) {
    // The first layer starts at full weight. The others stay silent until SetLayerWeight raises
    // them.
    for (const StateMachine::Layer& layer : machine_->layers)
        layers_.emplace_back(layer, layers_.empty() ? 1.0f : 0.0f);
}

int Animator::GetState(std::string_view name, int layer) const {
    // A layer past the last ends in the same error as an unknown name.
    const int state = layer < std::ssize(layers_) ? machine_->FindState(layer, name) : StateMachine::kNone;
    if (state == StateMachine::kNone) throw AssetError(machine_->file, "no state \"" + std::string(name) + "\"");
    return state;
}

// At most one trigger is pending: a new one clears the one before. kNone just clears, so SetBool
// has to accept it.
void Animator::SetTrigger(int parameter) {
    SetBool(std::exchange(trigger_, parameter), false);
    SetBool(parameter, true);
}

void Animator::SetLayerWeight(int layer, float weight) {
    layers_.at(layer).weight = Clamp01(weight);
    Invalidate();
}

void Animator::Play(int state, float fade, int layer) {
    layers_[layer].Play(state, fade, stride_);
    Invalidate();
}

void Animator::Stagger(float seconds) {
    stride_.idleTime += seconds;
    // The phase is a share of one cycle, so 0.7 staggered by 0.6 becomes 0.3.
    stride_.phase = std::fmod(stride_.phase + seconds, 1.0f);
    Invalidate();
}

// The shift is an offset in world space from the object's position. It moves the root of the pose,
// and its change counts as movement in FollowBody.
void Animator::SetShift(Vec3 shift) {
    shift_ = shift;
    Invalidate();
}

void Animator::SetReach(float reach) {
    layers_.front().reach = std::clamp(reach, -1.0f, 1.0f);
    Invalidate();
}

// The target is measured against a rest position in the model's space, so it must be given in that
// space.
void Animator::SetLookAt(Vec3 target, float weight) {
    lookTarget_ = target;
    lookWeight_ = weight;
    Invalidate();
}

void Animator::SetHandGoal(int hand, const BonePose& goal, float weight) {
    // A hand keeps the slot it first took: one hand, the other, then the first again use slots 0,
    // 1 and 0.
    const bool isFirst = handGoals_[0].bone == hand || handGoals_[0].bone == Bone::kNone;
    handGoals_[isFirst ? 0 : 1] = {hand, goal, weight};
    Invalidate();
}

// The scale enters the skin matrices alone, so the poses of child bones do not change with it.
void Animator::SetBoneScale(int bone, Vec3 scale) {
    boneScales_[bone] = scale;
    Invalidate();
}

void Animator::TouchUpBranch(int bone, Quat turn) {
    // Brings the pose up to date first, or the next read would build it afresh and lose the turn.
    // For the same reason only the palette is marked stale afterwards.
    Pose();
    TurnBranch(machine_->model->skeleton, pose_, bone, turn);
    isPaletteFresh_ = false;
}

void Animator::TouchUpLimb(int end, const BonePose& goal) {
    Pose();
    ReachFor(machine_->model->skeleton, pose_, end, goal);
    isPaletteFresh_ = false;
}

void Animator::OnAnimate() {
    const float deltaTime = Time::Delta() * speed;
    FollowBody(deltaTime);
    Invalidate();

    for (LayerPlayer& layer : layers_) layer.FollowTransitions(values_, stride_);
    // Cleared after every layer has looked at its transitions, so one trigger can act on several
    // layers but lasts a single update.
    SetTrigger(StateMachine::kNone);
    for (LayerPlayer& layer : layers_) {
        // Read after the transitions, so the span of time belongs to the state now playing.
        const float from = layer.Current().time;
        const int rate = layer.Current().state->speedParameter;
        layer.Advance(rate != StateMachine::kNone ? deltaTime * values_[rate] : deltaTime, stride_);
        // A silent layer keeps its clock running but fires no events.
        if (layer.weight == 0.0f) continue;
        ForEachEvent(*layer.Current().state, from, layer.Current().time, std::cref(onEvent));
    }

    stride_.phase += layers_.front().Cadence(stride_) * deltaTime;
    // Taking off the floor keeps the phase from 0 up to 1 even when it runs backwards: -0.1
    // becomes 0.9.
    stride_.phase -= std::floor(stride_.phase);
    stride_.idleTime += deltaTime;
    // Comes last, so that components adjust the pose of this update and not the one before.
    Owner().Notify(&Component::OnAnimatorIK);
}

void Animator::FollowBody(float deltaTime) {
    // The shift's speed is divided by the time step. A shift made while time stands still is
    // counted on the next step that moves.
    if (deltaTime <= 0.0f) return;
    const StateMachine::Steering& steering = machine_->steering;
    const float steered = Length(Vec2(GetFloat(steering.sideways), GetFloat(steering.forward))) * steering.topSpeed;
    const float shifted = Distance(shift_, std::exchange(lastShift_, shift_)) / deltaTime;
    const Object& body = Owner();
    stride_.Follow(body.Position() + shift_, body.Forward(), body.Scale().z, steered + shifted, deltaTime);
}

Vec3 Animator::RestPosition(int bone) const {
    const Skeleton& skeleton = machine_->model->skeleton;
    BonePose pose;
    // Goes from the bone up to the root, putting each parent's rest pose in front. The result is
    // in the model's space and ignores what is playing.
    for (; bone != Bone::kNone; bone = skeleton[bone].parent) pose = skeleton[bone].rest * pose;
    return pose.position;
}

BonePose Animator::SampleBone(int bone) const {
    const BonePose& rest = machine_->model->skeleton[bone].rest;
    BonePose pose = rest;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // Layers are mixed in order, each over the result so far. A weight of 0.5 and a mask of
        // 0.5 let a quarter of that layer through.
        const float weight = layers_[i].weight * machine_->layers[i].mask[bone];
        if (weight > 0.0f) pose = Mix(pose, layers_[i].Sample(bone, rest, stride_), weight);
    }
    return pose;
}

const std::vector<BonePose>& Animator::Pose() const {
    // The hands come last, so that turning the body to look does not carry them off their goals.
    if (!std::exchange(isPoseFresh_, true)) {
        SampleClips();
        ApplyLookAt();
        ApplyHandGoals();
    }
    return pose_;
}

void Animator::SampleClips() const {
    const Vec3 bank = glm::conjugate(Owner().Rotation()) * stride_.bank;
    // The bank is read as degrees: a sideways length of 10 moves the tip of the up vector by
    // 0.175, a tilt of about 9.9 degrees.
    const Quat lean = FromToRotation(kUp, kUp + bank * Radians(1.0f));
    const BonePose root{Owner().InverseTransformPoint(Owner().Position() + shift_),
                        Mix(kNoRotation, lean * YawRotation(stride_.twist), GaitShare())};
    const Skeleton& skeleton = machine_->model->skeleton;
    pose_.resize(skeleton.size());
    for (int bone = 0; bone < std::ssize(skeleton); ++bone) {
        const int parent = skeleton[bone].parent;
        // A bone's pose builds on its parent's, so the skeleton must list parents before their
        // children.
        pose_[bone] = (parent != Bone::kNone ? pose_[parent] : root) * SampleBone(bone);
    }
}

void Animator::ApplyLookAt() const {
    const float weight = lookWeight_ * Allowed(&StateMachine::State::lookAt);
    if (weight <= 0.0f || machine_->lookBones.empty()) return;
    // The root has been turned by the twist, so the look takes it back out. The direction starts
    // from the rest position of the last look bone, which keeps it independent of the clips.
    const Quat turn =
        YawRotation(-stride_.twist) * LookRotation(lookTarget_ - RestPosition(machine_->lookBones.back().bone));
    for (const auto& [bone, share] : machine_->lookBones) {
        TurnBranch(machine_->model->skeleton, pose_, bone, Slerp(kNoRotation, turn, share * weight));
    }
}

void Animator::ApplyHandGoals() const {
    for (const Goal& goal : handGoals_) {
        const float weight = goal.weight * Allowed(&StateMachine::State::handGoals);
        // A partial weight moves the goal, not the result: at 0.5 the limb reaches for a point
        // halfway between its present pose and the goal.
        if (weight > 0.0f)
            ReachFor(machine_->model->skeleton, pose_, goal.bone, Mix(pose_[goal.bone], goal.pose, weight));
    }
}

// Matches the joints of `skinned` to this animator's bones by name, so the two skeletons may be
// ordered differently. A second call replaces the first model. The returned function holds this
// animator by pointer and must not outlive it.
std::function<std::span<const Mat4>()> Animator::Palette(std::shared_ptr<const Model> skinned) {
    skinned_ = std::move(skinned);
    skinnedBones_.clear();
    for (const Bone& bone : skinned_->skeleton) skinnedBones_.push_back(GetBone(bone.name));
    Invalidate();
    return [this] { return SkinMatrices(); };
}

// The span looks into palette_, which the next rebuild overwrites.
std::span<const Mat4> Animator::SkinMatrices() const {
    if (std::exchange(isPaletteFresh_, true)) return palette_;
    palette_.resize(skinnedBones_.size());
    for (std::size_t joint = 0; joint < palette_.size(); ++joint) {
        const int bone = skinnedBones_[joint];
        const BonePose& pose = BoneInModel(bone);
        palette_[joint] =
            ComposeMatrix(pose.position, pose.rotation, boneScales_[bone]) * skinned_->skeleton[joint].inverseBind;
    }
    return palette_;
}

}  // namespace korvel
