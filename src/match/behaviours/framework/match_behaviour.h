#pragma once

#include "engine/core/log.h"
#include "match/ball/ball.h"
#include "match/players/engine_settings.h"
#include "match/players/player_base.h"
#include "match/team/game_team.h"
#include "match/team/goal_net.h"

namespace korvel::behaviours {

using match::Acts;
using match::Ball;
using match::BehaviourId;
using match::EngineSettings;
using match::GoalNet;
using match::MovementType;
using match::PlayerBase;
using match::TeamBehaviour;

/// The words that behaviours are written in: what a player sees of the match, and how he moves in this step.
class MatchBehaviour : public match::BaseBehaviour {
protected:
    using BaseBehaviour::BaseBehaviour;

    static const EngineSettings& Settings() { return EngineSettings::Current(); }

    float Now() const { return Context().time; }
    Ball& TheBall() const { return *Context().ball; }
    const GoalNet& OwnGoal() const { return *Context().goalNet; }
    const GoalNet& TargetGoal() const { return *Context().targetGoalNet; }
    match::GameTeam& Side() const { return *Player().Team(); }
    float BallProgress() const { return Side().BallProgress(); }
    const match::MatchPlayer& Skills() const { return Player().GetMatchPlayer(); }
    Vec3 Position() const { return Player().Position(); }
    bool HasTheBall() const { return Player().IsHoldingBall(); }

    /// Play is open: nobody is waiting for a keeper or a throw-in.
    bool IsRoughValidated() const { return Context().teamBehaviour <= TeamBehaviour::BallChasing; }
    /// The ball is leaving the pitch, well out of his reach.
    bool IsTheBallGoingOutside() const;
    /// His side has the ball, or had it last, and he does not hold it himself.
    bool ShouldIAttackWhenNotHoldingTheBall() const;
    /// The ball's holder if he is another player of this side, or null.
    const PlayerBase* TeammateWithTheBall() const;
    /// How many of the side its tactics send after the ball now.
    int ChaserCount() const;
    /// His place in the side's shape.
    Vec3 PlaceInShape(TeamBehaviour situation, const PlayerBase* markingTarget = nullptr) const;
    Vec3 AvoidTeammates(Vec3 target, float distance) const {
        return Player().AvoidMarkers(Context().teammates, target, distance);
    }

    /// Both are true once he has arrived. `RunTo` faces the way he goes; `ShiftTo` leaves his facing alone.
    bool RunTo(Vec3 point, MovementType effort = MovementType::BestHeCanDo) const {
        return Player().MoveTo(Context().deltaTime, point, true, effort);
    }
    bool ShiftTo(Vec3 point, MovementType effort = MovementType::BestHeCanDo) const {
        return Player().MoveTo(Context().deltaTime, point, false, effort);
    }
    /// Both are true once he faces that way.
    bool TurnAlong(Vec3 direction) const { return Player().LookTo(Context().deltaTime, direction); }
    bool TurnTo(Vec3 point) const { return TurnAlong(point - Position()); }
    void FocusToBall() const { Player().FocusToBall(Context().deltaTime, TheBall()); }
    void Stop() const { Player().Stop(Context().deltaTime); }
    /// Slows down for a kick, and has the side hold its runs until it is struck.
    void SetUpKick(Acts act) const;

    /// Logs only for a body whose debug flag is set.
    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... args) const {
        if (!log::IsEnabled(log::Level::Info) || !Player().Body().IsDebuggerEnabled()) return;
        log::Info(log::kBehaviours, "[{}] -> {}", Id(), fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace korvel::behaviours
