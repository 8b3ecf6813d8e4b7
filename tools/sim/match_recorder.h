#pragma once

#include <array>
#include <cstdint>

#include "foundation/events/match_events.h"
#include "match/flow/match_manager.h"

namespace korvel::sim {

/// Watches a match for what its own statistics do not count.
class MatchRecorder : public Trackable {
public:
    explicit MatchRecorder(const match::MatchManager& match);

    /// Once after each frame.
    void Sample();

    bool IsFinished() const { return isFinished_; }
    /// Scaled time since the recorder was made.
    float GameSeconds() const;
    /// The longest scaled time for which the ball stayed within a metre of one spot.
    float LongestStall() const { return longestStall_; }
    /// Of every position of the ball and the players so far.
    std::uint64_t Hash() const { return hash_; }
    /// By the id of the side that took them.
    int ThrowIns(int teamId) const { return throwIns_[teamId]; }
    int GoalKicks(int teamId) const { return goalKicks_[teamId]; }

private:
    void AddToHash(Vec3 position);
    void OnFinalWhistle(const FinalWhistleEvent&) { isFinished_ = true; }
    void OnThrowIn(const ThrowInEvent& event);
    void OnGoalKick(const ShootWentOutEvent& event);

    const match::MatchManager& match_;
    float startTime_;
    Vec3 restingSpot_{0.0f};
    float restingSince_;
    float longestStall_ = 0.0f;
    std::uint64_t hash_ = 0xCBF29CE484222325u;
    std::array<int, 2> throwIns_{}, goalKicks_{};
    bool isFinished_ = false;
};

}  // namespace korvel::sim
