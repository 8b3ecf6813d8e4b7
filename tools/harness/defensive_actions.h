#pragma once

#include <array>

#include "foundation/events/match_events.h"
#include "match/flow/match_events.h"
#include "match/flow/match_manager.h"

namespace korvel::harness {

/// Counts what each side does to win the ball back or keep it out, beyond the saves and balls won of the match's own
/// statistics. Counts are by the id of the side that made them.
class DefensiveActions : public Trackable {
public:
    explicit DefensiveActions(const match::MatchManager& match);

    /// Once after each frame.
    void Sample();

    /// Times its keeper left the ground for the ball.
    int Dives(int teamId) const { return dives_[teamId]; }
    /// Slide tackles its players began, whether they won the ball or not.
    int Tackles(int teamId) const { return tackles_[teamId]; }
    /// Passes and crosses of the other side that one of its outfield players took first, before the ball went dead.
    int Interceptions(int teamId) const { return interceptions_[teamId]; }

private:
    void OnSlide(const match::PlayerSlideTackleEvent& event);
    void OnPass(const match::PlayerPassEvent& event);
    void OnCross(const match::PlayerCrossEvent& event);
    void OnControl(const match::PlayerControlBallEvent& event);
    // A shot is no pass, a keeper's catch is a save, and a dead ball is nobody's.
    void OnShot(const match::PlayerShootEvent&) { passingSide_ = kNone; }
    void OnCatch(const match::KeeperSavesTheBallEvent&) { passingSide_ = kNone; }
    void OnThrowIn(const ThrowInEvent&) { passingSide_ = kNone; }
    void OnOut(const OutEvent&) { passingSide_ = kNone; }
    void OnGoal(const GoalEvent&) { passingSide_ = kNone; }

    static constexpr int kNone = -1;

    const match::MatchManager& match_;
    std::array<int, 2> dives_{}, tackles_{}, interceptions_{};
    std::array<bool, 2> wasInTheAir_{};
    /// The side whose pass or cross is on its way.
    int passingSide_ = kNone;
};

}  // namespace korvel::harness
