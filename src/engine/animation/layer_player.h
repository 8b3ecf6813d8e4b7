#pragma once

#include <span>
#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/animation/stride.h"

namespace korvel {

/// One layer of an `Animator`: its current state, and those that it is still fading out.
class LayerPlayer {
public:
    struct Playing {
        const StateMachine::State* state;
        int index;
        float fade;
        float time = 0.0f;
        GaitBlend::Shares gaits{};

        /// How far it has faded in over the older ones.
        float Weight() const;
    };

    LayerPlayer(const StateMachine::Layer& layer, float initialWeight);

    const Playing& Current() const { return playing_.back(); }
    void Play(int state, float fade, Stride& stride);
    /// Takes the first transition whose condition holds.
    void FollowTransitions(std::span<const float> values, Stride& stride);
    void Advance(float deltaTime, const Stride& stride);

    /// Strides per second that keep the feet of the newest gait blend planted; 0 when none plays.
    float Cadence(const Stride& stride) const;
    BonePose Sample(int bone, const BonePose& rest, const Stride& stride) const;
    /// A setting of the states, mixed as their poses are.
    float Mixed(float StateMachine::State::*setting) const;

    float weight;
    /// See `Animator::SetReach`.
    float reach = 0.0f;

private:
    BonePose SampleState(const Playing& playing, int bone, const BonePose& rest, const Stride& stride) const;
    bool Holds(const StateMachine::Transition& transition, std::span<const float> values, float pace) const;

    const StateMachine::Layer* layer_;
    /// Oldest first.
    std::vector<Playing> playing_;
};

}  // namespace korvel
