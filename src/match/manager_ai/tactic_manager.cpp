/*
 * Blends possession, squad strength and score into one number and turns it into a preset, at most
 * once a second. Run keeps the time, AssessStanding gathers the figures from its own side's view,
 * and ChoosePreset maps them without touching the match.
 */
#include "match/manager_ai/tactic_manager.h"

#include "engine/core/time.h"
#include "match/flow/match_manager.h"
#include "match/statistics/statistics_manager.h"
#include "match/team/game_team.h"

namespace korvel::match {
namespace {

constexpr float kSecondsBetweenDecisions = 1.0f;

float ConsiderPossessioning(int percentage) { return static_cast<float>(std::max(percentage, 20)) / 100.0f; }

float OverallCheck(int lead) { return static_cast<float>(lead) / 100.0f; }

// A level score gives 1, three goals up 1 - 3/9 = 0.67, three down 1.33. The floor of 9 keeps the
// divisor off zero, and the result stays between 0 and 2.
float ScoreCheck(int lead) { return 1.0f - static_cast<float>(lead) / static_cast<float>(std::max(std::abs(lead), 9)); }

}  // namespace

TacticPresetTypes AIManagerHandler::ChoosePreset(const Standing& standing) {
    constexpr int kPresets = kEnumCount<TacticPresetTypes>;
    const float offensiveness = ConsiderPossessioning(standing.possessionPercentage) +
                                OverallCheck(standing.overallLead) + ScoreCheck(standing.goalLead);
    // With 50 percent possession, equal teams and a level score the mean is (0.5 + 0 + 1) / 3 =
    // 0.5, halfway up the presets. The clamp catches results beyond either end.
    return static_cast<TacticPresetTypes>(std::clamp(RoundToInt(offensiveness / 3.0f * kPresets), 0, kPresets - 1));
}

void AIManagerHandler::Run() {
    if (Time::Now() < nextChange_) return;
    nextChange_ = Time::Now() + kSecondsBetweenDecisions;

    const TacticPresetTypes preset = ChoosePreset(AssessStanding());
    if (preset != gameTeam_.team.tacticPresetType) gameTeam_.SetTacticPreset(preset);
}

AIManagerHandler::Standing AIManagerHandler::AssessStanding() const {
    const int homeLead = match_.Score(0) - match_.Score(1);
    return {.possessionPercentage = match_.Statistics()->Team(gameTeam_.teamId).possessionPercentage,
            .overallLead = gameTeam_.team.team->Overall() - match_.OpponentOf(gameTeam_).team.team->Overall(),
            .goalLead = gameTeam_.teamId == 0 ? homeLead : -homeLead};
}

}  // namespace korvel::match
