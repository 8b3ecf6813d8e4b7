#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/model.h"
#include "engine/core/enum.h"

namespace korvel {

KORVEL_ENUM(ParameterKind, Float, Bool, Trigger);

/// Walks and runs in all directions, mixed by heading and pace. Every gait is one stride that starts on the same foot.
struct GaitBlend {
    struct Share {
        const Clip* clip;
        float weight;
    };
    /// The two nearest paces at each of the two nearest headings; the weights add up to 1.
    using Shares = std::array<Share, 4>;

    /// `heading` is in degrees clockwise from straight ahead, `pace` in metres per second.
    Shares Mix(float heading, float pace) const;

    /// Evenly spaced, clockwise from straight ahead. Each lists its clips by rising travel speed, the idle first.
    std::vector<std::vector<const Clip*>> headings;
};

/// Which clips a model plays when; read from a JSON asset and shared by its animators.
struct StateMachine {
    static constexpr int kNone = -1;

    struct Parameter {
        std::string name;
        ParameterKind kind;
    };

    /// Taken while a bool or trigger has the value; without a parameter, when the clip is about to end, or from
    /// `runOffAfter` seconds on if the body is on its way somewhere.
    struct Transition {
        int target = kNone;
        int parameter = kNone;
        bool value = true;
        /// Length of the cross-fade (s).
        float fade = 0.15f;
        std::optional<float> runOffAfter;
    };

    struct State {
        std::string name;
        /// Either one clip or a blend.
        const Clip* clip = nullptr;
        std::optional<GaitBlend> gaits;
        bool loops = false;
        /// `clip` as it is done on the run, with the same timing; it takes over as the pace nears its travel speed.
        const Clip* runningClip = nullptr;
        /// `clip` as it is done down at the ground and up in the air, with the same timing: see `Animator::SetReach`.
        const Clip* lowClip = nullptr;
        const Clip* highClip = nullptr;
        /// Where in their stride the gaits pick up after this state.
        std::optional<float> exitPhase;
        /// A float parameter that is the rate of the state's clock.
        int speedParameter = kNone;
        /// How much the state lets through of the stride's lean and twist, the look-at and the hand goals, 0 to 1.
        float banking = 0.0f;
        float lookAt = 0.0f;
        float handGoals = 1.0f;
        std::vector<Transition> transitions;
    };

    /// Each layer is laid over those before it, by its weight.
    struct Layer {
        /// The first one is where the layer starts.
        std::vector<State> states;
        /// Taken from whichever state is playing, before that state's own.
        std::vector<Transition> fromAnyState;
        /// For each bone, how much of it the layer moves.
        std::vector<float> mask;
    };

    /// The float parameters that say where, seen from the body, it wants to go: a share of `topSpeed` (m/s).
    /// The gaits never go faster than that, so with both at 0 a body stands still however it is moved.
    struct Steering {
        int sideways = kNone, forward = kNone;
        float topSpeed = 0.0f;
    };

    struct LookBone {
        int bone;
        /// Of the whole turn.
        float share;
    };

    static std::shared_ptr<const StateMachine> Load(std::string_view assetPath);

    /// `kNone` if there is nothing of that name.
    int FindParameter(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;

    /// The name to use in complaints.
    std::string file;
    /// The skeleton and the clips.
    std::shared_ptr<const Model> model;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    Steering steering;
    /// From the trunk up to the head.
    std::vector<LookBone> lookBones;
};

class Data;
void ReadData(const Data& data, StateMachine& machine);

}  // namespace korvel
