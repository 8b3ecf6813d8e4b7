#pragma once

#include "match/players/player_base.h"

namespace korvel::match {

/// What the officials go by in one step.
struct RefereeContext {
    int fieldEndX;
    int fieldEndY;
    MatchStatus matchStatus;
    float deltaTime;
    /// The x of the line that judges each side's attackers.
    float homeTeamOffSideLine;
    float awayTeamOffSideLine;
    const Ball& ball;
};

/// An official: no side, no behaviours and no physics, so the game passes through him.
class AbstractReferee : public PlayerBase {
public:
    /// Moves him by one step; he follows play only while it runs.
    void RefereeBehave(const RefereeContext& context);

protected:
    AbstractReferee(const MatchPlayer& matchPlayer, std::shared_ptr<Material> kitMaterial);

private:
    virtual void FollowPlay(const RefereeContext& context) = 0;
};

class MiddleReferee final : public AbstractReferee {
public:
    MiddleReferee(const MatchPlayer& matchPlayer, std::shared_ptr<Material> kitMaterial);

private:
    void FollowPlay(const RefereeContext& context) override;
};

/// An assistant, who runs his half of a touch line level with an offside line.
class LinemanReferee final : public AbstractReferee {
public:
    /// The near assistant (z = 0) watches the home side's attackers, the far one the away side's.
    enum class Side { Near, Far };

    LinemanReferee(const MatchPlayer& matchPlayer, std::shared_ptr<Material> kitMaterial, Side side);

private:
    void FollowPlay(const RefereeContext& context) override;

    Side side_;
};

}  // namespace korvel::match
