/*
 * Builds a StateMachine from its JSON description and works out the clip weights of a gait blend.
 * Names in the file become indices or clip pointers as it is read, so the order in ReadData
 * matters: the model comes first, then the parameters, then whatever refers to them. Within a
 * layer, the states are read before the transitions that join them. A name that cannot be resolved
 * ends the load with an exception. The clip pointers lead into the shared model, which the machine
 * holds for as long as it lives.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/data.h"
#include "engine/core/algorithms.h"

namespace korvel {
namespace {

template <class T>
int IndexOfName(const std::vector<T>& items, std::string_view name) {
    const auto found = FindBy(items, name, &T::name);
    return found != items.end() ? static_cast<int>(found - items.begin()) : StateMachine::kNone;
}

/// The place of the item that a string in the file names.
template <class T>
int Resolve(const Data& name, const std::vector<T>& items, std::string_view kind) {
    const int index = IndexOfName(items, name.As<std::string>());
    // An unknown name fails at the field that uses it, whereas FindParameter and FindState hand
    // kNone back to their caller.
    if (index == StateMachine::kNone) name.Fail("no " + std::string(kind) + " \"" + name.As<std::string>() + "\"");
    return index;
}

const Clip* ReadClip(const Data& name, const Model& model) { return &model.clips[Resolve(name, model.clips, "clip")]; }

/// {"idle": clip, "headings": [[clip, ...], ...]}
GaitBlend ReadGaits(const Data& data, const Model& model) {
    GaitBlend blend;
    for (const Data& heading : data["headings"].Items()) {
        // The list starts out holding the idle, so back() below has something to compare the first
        // gait with.
        std::vector<const Clip*>& gaits = blend.headings.emplace_back(1, ReadClip(data["idle"], model));
        for (const Data& name : heading.Items()) {
            const Clip* gait = ReadClip(name, model);
            // Equal speeds are refused too: Mix interpolates between neighbours and needs a gap
            // between their speeds.
            if (gait->travelSpeed <= gaits.back()->travelSpeed) name.Fail("must be faster than the clip before it");
            gaits.push_back(gait);
        }
        // Mix reads the entry after the idle without checking that there is one.
        if (gaits.size() < 2) heading.Fail("needs a clip");
    }
    // Mix takes a remainder by the number of headings, which must not be zero.
    if (blend.headings.empty()) data["headings"].Fail("needs a heading");
    return blend;
}

/// {"like": an earlier state, "replacing": {clip: clip, ...}}
GaitBlend ReadVariedGaits(const Data& data, const Model& model, const StateMachine::Layer& layer) {
    // The layer holds just the states read so far, so "like" cannot name the state itself or a
    // later one. The blend is copied, which leaves the earlier state as it was.
    std::optional<GaitBlend> blend = layer.states[Resolve(data["like"], layer.states, "earlier state")].gaits;
    if (!blend) data["like"].Fail("has no gaits");
    for (const auto& [name, replacement] : data["replacing"].Members()) {
        for (std::vector<const Clip*>& gaits : blend->headings) {
            // Clips are matched by address, and a heading without the clip stays as it is. The
            // pairs are applied in turn to the same lists, so {A: B, B: C} puts C where A was.
            std::replace(gaits.begin(), gaits.end(), &model.GetClip(name), ReadClip(replacement, model));
        }
    }
    return *blend;
}

/// [{"to": state, "if" or "unless": parameter, "fade": seconds, "runOffAfter": seconds}, ...]
std::vector<StateMachine::Transition> ReadTransitions(const Data& owner, std::string_view key,
                                                      const StateMachine& machine, const StateMachine::Layer& layer) {
    std::vector<StateMachine::Transition> transitions;
    if (!owner.Has(key)) return transitions;
    for (const Data& data : owner[key].Items()) {
        auto& transition = transitions.emplace_back();
        transition.target = Resolve(data["to"], layer.states, "state");
        // "unless" wins if both are given. With neither, the parameter stays kNone and the
        // transition waits for the end of the clip or for "runOffAfter".
        transition.value = !data.Has("unless");
        const char* condition = transition.value ? "if" : "unless";
        if (data.Has(condition)) transition.parameter = Resolve(data[condition], machine.parameters, "parameter");
        data.Read("fade", transition.fade);
        if (data.Has("runOffAfter")) transition.runOffAfter = data["runOffAfter"].As<float>();
    }
    return transitions;
}

/// A state plays the clip of its own name unless it has "clip" or "gaits".
StateMachine::State ReadState(const std::string& name, const Data& data, const StateMachine& machine,
                              const StateMachine::Layer& layer) {
    const Model& model = *machine.model;
    StateMachine::State state{.name = name};
    if (data.Has("gaits")) {
        const Data gaits = data["gaits"];
        state.gaits = gaits.Has("like") ? ReadVariedGaits(gaits, model, layer) : ReadGaits(gaits, model);
    } else {
        // With no "clip", a state whose name matches no clip in the model throws here.
        state.clip = data.Has("clip") ? ReadClip(data["clip"], model) : &model.GetClip(name);
    }
    if (data.Has("running")) state.runningClip = ReadClip(data["running"], model);
    if (data.Has("low")) state.lowClip = ReadClip(data["low"], model);
    if (data.Has("high")) state.highClip = ReadClip(data["high"], model);
    if (data.Has("exitPhase")) state.exitPhase = data["exitPhase"].As<float>();
    if (data.Has("speed")) state.speedParameter = Resolve(data["speed"], machine.parameters, "parameter");
    data.Read("loops", state.loops);
    data.Read("banking", state.banking);
    data.Read("lookAt", state.lookAt);
    data.Read("handGoals", state.handGoals);
    return state;
}

/// "bones" names the branches of the skeleton that the layer moves; without it, it moves them all.
std::vector<float> ReadMask(const Data& layer, const Skeleton& skeleton) {
    std::vector<float> mask(skeleton.size(), layer.Has("bones") ? 0.0f : 1.0f);
    if (!layer.Has("bones")) return mask;
    for (const Data& name : layer["bones"].Items()) mask[Resolve(name, skeleton, "bone")] = 1.0f;
    // One pass is enough because parents come before their children: if bone 3 is named, its child
    // 5 is marked first, and then 5's child 6 finds its parent marked.
    for (std::size_t bone = 0; bone < skeleton.size(); ++bone) {
        if (skeleton[bone].parent != Bone::kNone && mask[skeleton[bone].parent] > 0.0f) mask[bone] = 1.0f;
    }
    return mask;
}

StateMachine::Layer ReadLayer(const Data& data, const StateMachine& machine) {
    StateMachine::Layer layer{.mask = ReadMask(data, machine.model->skeleton)};
    const auto states = data["states"].Members();
    if (states.empty()) data["states"].Fail("needs a state");
    // The layer is passed along while it grows, which is how a state's "like" finds the earlier
    // ones. The file's order is kept, so the first state listed is where the layer starts.
    for (const auto& [name, state] : states) layer.states.push_back(ReadState(name, state, machine, layer));
    // A second pass, because a transition may lead to a state further down the file. Both lists
    // have the same order, so one index serves for the two.
    for (std::size_t i = 0; i < states.size(); ++i) {
        layer.states[i].transitions = ReadTransitions(states[i].second, "transitions", machine, layer);
    }
    layer.fromAnyState = ReadTransitions(data, "fromAnyState", machine, layer);
    return layer;
}

}  // namespace

GaitBlend::Shares GaitBlend::Mix(float heading, float pace) const {
    // The added turn keeps the place positive for headings left of straight ahead. With eight
    // headings, -30 degrees gives (-0.083 + 1) * 8 = 7.33: a third of the way from heading 7, at
    // -45 degrees, to heading 0, which the remainder below wraps round to.
    const float place = (heading / 360.0f + 1.0f) * static_cast<float>(headings.size());
    const auto before = static_cast<std::size_t>(place);
    const float toNext = place - static_cast<float>(before);

    Shares shares;
    for (std::size_t side = 0; side < 2; ++side) {
        const std::vector<const Clip*>& gaits = headings[(before + side) % headings.size()];
        // Stops at the last clip at the latest, so a pace beyond the fastest gait still uses the
        // top pair. With speeds 0, 2 and 5, a pace of 3 picks the clips at 2 and 5, and toFaster
        // is a third.
        std::size_t faster = 1;
        while (faster + 1 < gaits.size() && gaits[faster]->travelSpeed < pace) ++faster;
        const float toFaster = InverseLerp(gaits[faster - 1]->travelSpeed, gaits[faster]->travelSpeed, pace);
        const float weight = side == 0 ? 1.0f - toNext : toNext;
        // Each side splits its own weight in two, so the four add up to 1. The same clip can turn
        // up twice, as the idle does at a low pace.
        shares[2 * side] = {gaits[faster - 1], weight * (1.0f - toFaster)};
        shares[2 * side + 1] = {gaits[faster], weight * toFaster};
    }
    return shares;
}

std::shared_ptr<const StateMachine> StateMachine::Load(std::string_view assetPath) {
    return assets::Share<const StateMachine>(assetPath, [](std::string_view path) {
        // As starts from an empty machine and ReadData fills it. The name is added afterwards,
        // since the JSON does not contain it.
        auto machine = std::make_shared<StateMachine>(Data::Load(path).As<StateMachine>());
        machine->file = path;
        return machine;
    });
}

int StateMachine::FindParameter(std::string_view name) const { return IndexOfName(parameters, name); }

// The layer must be a valid index into layers; it is the name that may be unknown.
int StateMachine::FindState(int layer, std::string_view name) const { return IndexOfName(layers[layer].states, name); }

void ReadData(const Data& data, StateMachine& machine) {
    // A machine that already has a model keeps it, and the "model" field is then not read.
    if (!machine.model) machine.model = Model::Load(data["model"].As<std::string>());
    for (const auto& [name, kind] : data["parameters"].Members()) {
        machine.parameters.push_back({name, kind.As<ParameterKind>()});
    }
    if (data.Has("steering")) {
        const Data steering = data["steering"];
        machine.steering = {Resolve(steering["sideways"], machine.parameters, "parameter"),
                            Resolve(steering["forward"], machine.parameters, "parameter"),
                            steering["topSpeed"].As<float>()};
    }
    if (data.Has("lookAt")) {
        for (const auto& [bone, share] : data["lookAt"].Members()) {
            machine.lookBones.push_back({machine.model->GetBone(bone), share.As<float>()});
        }
    }
    // Comes last because the layers refer to the model's clips and bones and to the parameters.
    for (const Data& layer : data["layers"].Items()) machine.layers.push_back(ReadLayer(layer, machine));
    if (machine.layers.empty()) data["layers"].Fail("needs a layer");
}

}  // namespace korvel
