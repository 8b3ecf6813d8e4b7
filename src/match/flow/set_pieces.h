#pragma once

#include <functional>

#include "engine/core/enum.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace korvel {
struct OutEvent;
struct ThrowInEvent;
}  // namespace korvel

namespace korvel::match {

class GameTeam;
class MatchManager;

/// Nothing awards a `Foul` proper, but the flow is ready for one.
KORVEL_ENUM(FoulType, Foul, ThrowIn, GoalKick);

/// Restarts play after the ball has gone out. Each set piece freezes the match, arranges both sides behind a camera
/// cut a second later, and lets the taker play a second after the cut has faded.
class SetPieces : public Trackable {
public:
    explicit SetPieces(MatchManager& match);

    void GoalKick(int cornerIndex);
    void Corner(int cornerIndex);
    /// The nearest of the side's players takes it; the keeper only if it is a goal kick.
    void Foul(FoulType type, Vec3 position, GameTeam& team);

private:
    void OnThrowIn(const ThrowInEvent& event);
    void OnCorner(const OutEvent& event);

    void ArrangeFoul(FoulType type, Vec3 position, GameTeam& team);
    void ReorderTeam(const GameTeam& team, FoulType type, bool hasTheBall, Vec3 position) const;
    void HandToTaker(const GameTeam& team, FoulType type, Vec3 position, Vec3 takerSpot) const;
    Task<> ArrangeCorner(int cornerIndex);
    /// Cuts the picture, and calls `onResumed` as the taker is released.
    void CutAndResume(std::function<void()> onResumed = {});

    bool TouchedLast(const GameTeam& team) const;
    GameTeam& DefenderOf(int cornerIndex) const;

    MatchManager& match_;
};

}  // namespace korvel::match
