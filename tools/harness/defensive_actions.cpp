#include "harness/defensive_actions.h"

#include "match/players/player_base.h"
#include "match/team/game_team.h"

namespace korvel::harness {
namespace {

int SideOf(const match::AbstractPlayerEvent& event) { return event.Player->Team()->TeamId; }

}  // namespace

DefensiveActions::DefensiveActions(const match::MatchManager& match) : match_(match) {
    EventManager::Subscribe(*this, &DefensiveActions::OnSlide);
    EventManager::Subscribe(*this, &DefensiveActions::OnPass);
    EventManager::Subscribe(*this, &DefensiveActions::OnCross);
    EventManager::Subscribe(*this, &DefensiveActions::OnControl);
    EventManager::Subscribe(*this, &DefensiveActions::OnShot);
    EventManager::Subscribe(*this, &DefensiveActions::OnCatch);
    EventManager::Subscribe(*this, &DefensiveActions::OnThrowIn);
    EventManager::Subscribe(*this, &DefensiveActions::OnOut);
    EventManager::Subscribe(*this, &DefensiveActions::OnGoal);
}

void DefensiveActions::Sample() {
    // A keeper in the air at the end of a frame who was not at the end of the last has just dived. A dive outlasts
    // many frames, so only one begun in the very step that the last one ended goes uncounted.
    for (const match::PlayerBase* player : match_.AllPlayers()) {
        if (!player->IsGK()) continue;
        const int side = player->Team()->TeamId;
        if (player->IsOnJump() && !wasInTheAir_[side]) ++dives_[side];
        wasInTheAir_[side] = player->IsOnJump();
    }
}

void DefensiveActions::OnSlide(const match::PlayerSlideTackleEvent& event) { ++tackles_[SideOf(event)]; }

void DefensiveActions::OnPass(const match::PlayerPassEvent& event) { passingSide_ = SideOf(event); }

void DefensiveActions::OnCross(const match::PlayerCrossEvent& event) { passingSide_ = SideOf(event); }

void DefensiveActions::OnControl(const match::PlayerControlBallEvent& event) {
    const int side = SideOf(event);
    if (passingSide_ != kNone && passingSide_ != side) ++interceptions_[side];
    passingSide_ = kNone;
}

}  // namespace korvel::harness
