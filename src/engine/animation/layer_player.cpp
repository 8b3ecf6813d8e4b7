/*
 * Keeps a list of states fading in over one another and mixes them into one pose for each bone.
 * Play appends a state, Advance ages the list and drops what is fully covered, and Sample lays the
 * newer states over the oldest. From construction on the list is never empty, and its first entry
 * has fully faded in, so Sample needs no weight for it. Gaits take their time from the Stride that
 * is passed in, other states from their own clock.
 */
#include "engine/animation/layer_player.h"

namespace korvel {
namespace {

/// A clip with less than this share of a blend is not worth sampling.
constexpr float kNegligible = 0.01f;
/// Above this pace (m/s) the planted feet of a clip would be seen to slide.
constexpr float kRunOffPace = 0.9f;

BonePose SampleGaits(const GaitBlend::Shares& gaits, int bone, const BonePose& rest, const Stride& stride) {
    BonePose pose = rest;
    float total = 0.0f;
    for (const auto& [clip, weight] : gaits) {
        if (weight < kNegligible) continue;
        const float time = clip->travelSpeed > 0.0f ? stride.phase * clip->duration
                                                    : static_cast<float>(std::fmod(stride.idleTime, clip->duration));
        total += weight;
        // Dividing by the total so far gives a running average: shares of 0.5, 0.3 and 0.2 are
        // mixed in at 1, 0.375 and 0.2. The first clip thus replaces the rest pose entirely.
        pose = Mix(pose, clip->Sample(bone, time, rest), weight / total);
    }
    return pose;
}

}  // namespace

float LayerPlayer::Playing::Weight() const {
    // This also keeps a fade of 0 out of the division.
    if (time >= fade) return 1.0f;
    const float share = time / fade;
    return share * share * (3.0f - 2.0f * share);
}

LayerPlayer::LayerPlayer(const StateMachine::Layer& layer, float initialWeight)
    : weight(initialWeight), layer_(&layer) {
    Stride standing;
    Play(0, 0.0f, standing);
}

void LayerPlayer::Play(int state, float fade, Stride& stride) {
    // Only while no gait shows, or the legs would jump.
    if (playing_.size() == 1) stride.phase = Current().state->exitPhase.value_or(stride.phase);
    playing_.push_back({&layer_->states[state], state, fade});
    // Works out the gaits of the new state before anybody samples it, and drops the older states
    // at once if the fade is 0.
    Advance(0.0f, stride);
}

bool LayerPlayer::Holds(const StateMachine::Transition& transition, std::span<const float> values, float pace) const {
    if (transition.parameter != StateMachine::kNone) return (values[transition.parameter] != 0.0f) == transition.value;
    if (transition.runOffAfter && Current().time >= *transition.runOffAfter && pace > kRunOffPace) return true;
    const Clip* clip = Current().state->clip;
    // A clip of 1.2 s with a fade of 0.2 s lets go at 1.0 s, so that the fade ends with the clip.
    // A state without a clip never ends by itself.
    return clip != nullptr && Current().time >= clip->duration - transition.fade;
}

void LayerPlayer::FollowTransitions(std::span<const float> values, Stride& stride) {
    for (const auto* transitions : {&layer_->fromAnyState, &Current().state->transitions}) {
        for (const StateMachine::Transition& transition : *transitions) {
            if (Holds(transition, values, stride.pace)) return Play(transition.target, transition.fade, stride);
        }
    }
}

void LayerPlayer::Advance(float deltaTime, const Stride& stride) {
    auto oldestSeen = playing_.begin();
    for (auto playing = playing_.begin(); playing != playing_.end(); ++playing) {
        playing->time += deltaTime;
        if (playing->state->gaits) playing->gaits = playing->state->gaits->Mix(stride.heading, stride.pace);
        // The newest state that has fully faded in hides all those before it.
        if (playing->time >= playing->fade) oldestSeen = playing;
    }
    playing_.erase(playing_.begin(), oldestSeen);
}

float LayerPlayer::Cadence(const Stride& stride) const {
    for (auto playing = playing_.rbegin(); playing != playing_.rend(); ++playing) {
        if (!playing->state->gaits) continue;
        float length = 0.0f;
        // The metres one stride covers. Equal shares of 1.5 m/s for 1 s and 4 m/s for 0.75 s make
        // 2.25 m, so a pace of 2.7 m/s needs 1.2 strides per second.
        for (const auto& [clip, share] : playing->gaits) length += share * clip->travelSpeed * clip->duration;
        return length > 0.0f ? stride.pace / length : 0.0f;
    }
    return 0.0f;
}

BonePose LayerPlayer::SampleState(const Playing& playing, int bone, const BonePose& rest, const Stride& stride) const {
    const StateMachine::State& state = *playing.state;
    if (state.gaits) return SampleGaits(playing.gaits, bone, rest, stride);
    const Clip& clip = *state.clip;
    const float time = state.loops ? std::fmod(playing.time, clip.duration) : playing.time;
    const BonePose pose = clip.Sample(bone, time, rest);
    // A reach of 0 also picks the high clip, but with a share of 0. Where an extreme clip is
    // picked, the running clip below is not mixed in.
    if (const Clip* extreme = reach < 0.0f ? state.lowClip : state.highClip) {
        return Mix(pose, extreme->Sample(bone, time, rest), std::abs(reach));
    }
    if (state.runningClip == nullptr) return pose;
    const float running = InverseLerp(0.0f, state.runningClip->travelSpeed, stride.pace);
    return Mix(pose, state.runningClip->Sample(bone, time, rest), running);
}

BonePose LayerPlayer::Sample(int bone, const BonePose& rest, const Stride& stride) const {
    BonePose pose = SampleState(playing_.front(), bone, rest, stride);
    for (const Playing& playing : std::span(playing_).subspan(1)) {
        pose = Mix(pose, SampleState(playing, bone, rest, stride), playing.Weight());
    }
    return pose;
}

float LayerPlayer::Mixed(float StateMachine::State::*setting) const {
    float value = 0.0f;
    for (const Playing& playing : playing_) value = Lerp(value, playing.state->*setting, playing.Weight());
    return value;
}

}  // namespace korvel
