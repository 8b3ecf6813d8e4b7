/*
 * Places people for the opening row and for kick-offs, and times the start of play. It keeps no
 * state of its own and reads the sides, officials and ball from the match. LineUpForKickOff goes
 * before CountDownToKickOff, so that everybody is in place when KickOffEvent fires.
 */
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
constexpr Vec3 kMiddleRefereeSpot = pitch::kCentreSpot + Vec3(0.0f, 0.0f, 10.0f);
/// The assistants stand at the whole metre next to the halfway line.
constexpr int kAssistantX = pitch::kLength / 2;
/// Real time from lining up to the whistle, and from the whistle to the kick-off.
constexpr std::chrono::milliseconds kWhistleAfterLiningUp{1000};
constexpr std::chrono::milliseconds kKickOffAfterWhistle{1000};

// The indexes rely on the order in which CreateReferees fills the list: near linesman, middle
// referee, far linesman.
void PlaceReferees(const MatchManager& match) {
    const auto& referees = match.Referees();
    PlacePlayer(*referees[0], {kAssistantX, 0.0f, 0.0f}, kForward);
    PlacePlayer(*referees[1], kMiddleRefereeSpot, match.MatchBall().Position() - kMiddleRefereeSpot);
    PlacePlayer(*referees[2], {kAssistantX, 0.0f, pitch::kWidth}, -kForward);
}

}  // namespace

void OriginateAll(const MatchManager& match) {
    // The players are centred on kAssistantX and the officials follow on. With 22 players x starts
    // 8.25 below it, the first stands at -7.5 from it, the last at +8.25, and three officials
    // reach +10.5.
    float x = kAssistantX - static_cast<float>(match.AllPlayers().size()) * kRowSpacing / 2.0f;
    const auto joinRow = [&x](PlayerBase& person) {
        x += kRowSpacing;
        PlacePlayer(person, {x, 0.0f, pitch::kWidth / 3.0f}, -kForward);
    };
    for (PlayerBase* player : match.AllPlayers()) joinRow(*player);
    for (const auto& referee : match.Referees()) joinRow(*referee);
}

void LineUpForKickOff(const MatchManager& match) {
    PlaceReferees(match);
    for (const GameTeam* team : {&match.HomeSide(), &match.AwaySide()}) {
        if (team->teamId == match.KickOffTeamId()) {
            PrePositionForOffensiveKickOff(*team);
        } else {
            PrePositionDefensiveKickOff(*team);
        }
    }
    for (const PlayerBase* player : match.AllPlayers()) player->Body().SetPhysicsEnabled(true);
}

Task<> CountDownToKickOff(const MatchManager& match) {
    co_await Delay(kWhistleAfterLiningUp);
    event_manager::Trigger(RefereeShortWhistleEvent{});
    event_manager::Trigger(ShowScoreboardEvent{});

    co_await Delay(kKickOffAfterWhistle);
    // CreateMatch sets the clock to exactly 0, so this picks out the kick-off that opens the
    // match.
    if (match.Minutes() == 0.0f) event_manager::Trigger(FirstWhistleEvent{});
    event_manager::Trigger(KickOffEvent{});
}

}  // namespace korvel::match
