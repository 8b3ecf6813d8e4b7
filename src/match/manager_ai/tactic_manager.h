#pragma once

#include "match/flow/match_status.h"

namespace korvel::match {

class GameTeam;
class MatchManager;

/// Whoever chooses a side's tactic preset. Run once in each of the side's steps.
class IManager {
public:
    virtual ~IManager() = default;

    virtual void Run() = 0;
};

/// Leaves the choice to the user's tactic actions.
class UserManager final : public IManager {
public:
    void Run() override {}
};

/// The computer's manager: once a second he weighs up how the match stands.
class AIManagerHandler final : public IManager {
public:
    /// How the match stands for his side.
    struct Standing {
        int possessionPercentage;
        int overallLead;
        int goalLead;
    };

    AIManagerHandler(const MatchManager& match, GameTeam& gameTeam) : match_(match), gameTeam_(gameTeam) {}

    /// More of the ball, the better team and goals to make up all call for a more offensive preset.
    static TacticPresetTypes ChoosePreset(const Standing& standing);

    void Run() override;

private:
    Standing AssessStanding() const;

    const MatchManager& match_;
    GameTeam& gameTeam_;
    float nextChange_ = 0.0f;
};

}  // namespace korvel::match
