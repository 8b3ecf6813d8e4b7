#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/flow/match_manager.h"

namespace korvel::sim {

/// Writes to standard error, frame by frame, what one player decides and why: his behaviours' own account of each
/// choice, headed by where he stands, what he is doing and where the ball is.
class DecisionTrace {
public:
    /// `playerId` is the player's number in the match: 0 to 10 for the home side and 11 to 21 for the away side,
    /// each in formation order, so 0 and 11 are the keepers.
    DecisionTrace(const match::MatchManager& match, int playerId, std::uint64_t seed);
    ~DecisionTrace();
    DecisionTrace(const DecisionTrace&) = delete;
    DecisionTrace& operator=(const DecisionTrace&) = delete;

    /// Once after each frame.
    void Sample();

private:
    void Keep(std::string_view line) { lines_.emplace_back(line); }
    void WriteDecision() const;
    /// Why the match gave him nothing to decide in this frame, as far as can be seen from outside.
    std::string_view Idleness() const;
    std::string BallFromHim() const;

    const match::MatchManager& match_;
    match::PlayerBase& player_;
    float startTime_;
    /// What his behaviours wrote in this frame.
    std::vector<std::string> lines_;
    /// Written once for a run of frames without a decision.
    std::string_view lastIdleness_;
};

}  // namespace korvel::sim
