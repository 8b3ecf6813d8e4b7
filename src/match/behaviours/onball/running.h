#pragma once

#include "match/behaviours/framework/match_behaviour.h"

namespace korvel::behaviours {

/// The line of a run: it picks one of `EngineSettings::RunningForwardCurves`.
enum class ForwardCurve { EarlyToGoal, Wingman, MostlyStraight };
/// How much room from his markers a player wants in order to keep running with the ball.
enum class BewareMod { SuperCareful, Careful, Normal, Risky };

/// How strongly (0 to 1) a run on that line bends toward goal at so much progress up the pitch.
float GoalwardPull(ForwardCurve curve, float progress);

/// Carries the ball up the pitch and around opponents, for as long as no marker could catch him.
class RunForwardWithBallBehaviour : public MatchBehaviour {
public:
    struct Style {
        ForwardCurve curve;
        /// None runs on whoever is near.
        std::optional<BewareMod> beware;
        float minBallProgress = 0.0f;
        float maxBallProgress = 1.0f;
        float minBallHeight = 0.0f;
        MovementType effort = MovementType::BestHeCanDo;
    };

    explicit RunForwardWithBallBehaviour(const Style& style, BehaviourId id = BehaviourId::RunForwardWithBallBehaviour)
        : MatchBehaviour(id), style_(style) {}

    bool Behave(bool isAlreadyActive) override;

private:
    float Carefulness(BewareMod beware) const;
    Vec3 Aim() const;

    Style style_;
};

/// Now and then a skilful player takes his markers on.
class DribblingBehaviour final : public RunForwardWithBallBehaviour {
public:
    explicit DribblingBehaviour(ForwardCurve curve)
        : RunForwardWithBallBehaviour({.curve = curve}, BehaviourId::DribblingBehaviour) {}

    bool Behave(bool isAlreadyActive) override;
};

}  // namespace korvel::behaviours
