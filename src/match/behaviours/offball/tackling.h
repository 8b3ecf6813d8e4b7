#pragma once

#include "match/behaviours/framework/match_behaviour.h"

namespace korvel::behaviours {

/// How near (m) a player must be to slide in.
inline constexpr float kSlideDistance = 4.0f / 3.0f;

/// Whether the holder is coming at the player, which is when a slide can reach the ball.
bool IsRunningAt(const PlayerBase& holder, const PlayerBase& player);

/// Presses the opposing ball holder, if he is among the best placed to, and slides in when the holder comes at him or
/// has stood on the ball for a while.
class TryToTackleBehaviour final : public MatchBehaviour {
public:
    TryToTackleBehaviour() : MatchBehaviour(BehaviourId::TryToTackleBehaviour) {}

    bool Behave(bool isAlreadyActive) override;
    /// Tells the first presser from those who back him up.
    MovementType Effort() const { return rank_ == 0 ? MovementType::BestHeCanDo : MovementType::Normal; }

private:
    const PlayerBase* OpposingHolderWithinReach() const;
    bool JoinPressers(const PlayerBase& holder);
    void CloseDown(const PlayerBase& holder) const;
    /// For how long the holder has stood on the ball, as far as this presser has seen.
    float WatchStanding(const PlayerBase& holder);

    int rank_ = 0;
    const PlayerBase* watched_ = nullptr;
    float watchedAt_ = 0.0f;
    float standingSince_ = 0.0f;
};

}  // namespace korvel::behaviours
