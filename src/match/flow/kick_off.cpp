#include "match/flow/kick_off.h"

#include "match/ball/ball.h"
#include "match/flow/match_events.h"
#include "match/flow/match_manager.h"
#include "match/players/referees.h"
#include "match/team/game_team.h"
#include "match/team/line_up.h"

namespace korvel::match {
namespace {

constexpr float kRowSpacing = 0.75f;
constexpr Vec3 kMiddleRefereeSpot = Pitch::kCentreSpot + Vec3(0.0f, 0.0f, 10.0f);
/// The assistants stand at the whole metre next to the halfway line.
constexpr int kAssistantX = Pitch::kLength / 2;

void PlaceReferees(const MatchManager& match) {
    const auto& referees = match.Referees();
    PlacePlayer(*referees[0], {kAssistantX, 0.0f, 0.0f}, kForward);
    PlacePlayer(*referees[1], kMiddleRefereeSpot, match.ball->Position() - kMiddleRefereeSpot);
    PlacePlayer(*referees[2], {kAssistantX, 0.0f, Pitch::kWidth}, -kForward);
}

}  // namespace

void OriginateAll(const MatchManager& match) {
    float x = kAssistantX - static_cast<float>(match.AllPlayers().size()) * kRowSpacing / 2.0f;
    const auto joinRow = [&x](PlayerBase& person) {
        x += kRowSpacing;
        PlacePlayer(person, {x, 0.0f, Pitch::kWidth / 3.0f}, -kForward);
    };
    for (PlayerBase* player : match.AllPlayers()) joinRow(*player);
    for (const auto& referee : match.Referees()) joinRow(*referee);
}

void LineUpForKickOff(const MatchManager& match) {
    PlaceReferees(match);
    for (const GameTeam* team : {match.GameTeam1, match.GameTeam2}) {
        if (team->TeamId + 1 == match.whichTeamStarted) {
            PrePositionForOffensiveKickOff(*team);
        } else {
            PrePositionDefensiveKickOff(*team);
        }
    }
    for (const PlayerBase* player : match.AllPlayers()) player->Body().SetPhysicsEnabled(true);
}

Task<> CountDownToKickOff(const MatchManager& match) {
    co_await Delay(match.refereeWhistleForKickOffDelay);
    EventManager::Trigger(RefereeShortWhistleEvent{});
    EventManager::Trigger(ShowScoreboardEvent{});

    co_await Delay(match.kickOffAfterMilliSecs);
    if (match.Minutes() == 0.0f) EventManager::Trigger(FirstWhistleEvent{});
    EventManager::Trigger(KickOffEvent{});
}

}  // namespace korvel::match
