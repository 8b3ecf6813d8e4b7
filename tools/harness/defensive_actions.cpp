#include "harness/defensive_actions.h"

#include "match/players/player_base.h"
#include "match/team/game_team.h"

namespace korvel::harness {
namespace {

int SideOf(const match::AbstractPlayerEvent& event) { return event.player->Team()->teamId; }

}  // namespace

DefensiveActions::DefensiveActions(const match::MatchManager& match) : match_(match) {
    event_manager::Subscribe(*this, &DefensiveActions::OnSlide);
    event_manager::Subscribe(*this, &DefensiveActions::OnPass);
    event_manager::Subscribe(*this, &DefensiveActions::OnCross);
    event_manager::Subscribe(*this, &DefensiveActions::OnControl);
    event_manager::Subscribe(*this, &DefensiveActions::OnShot);
    event_manager::Subscribe(*this, &DefensiveActions::OnCatch);
    event_manager::Subscribe(*this, &DefensiveActions::OnThrowIn);
    event_manager::Subscribe(*this, &DefensiveActions::OnOut);
    event_manager::Subscribe(*this, &DefensiveActions::OnGoal);
}

void DefensiveActions::Sample() {
    // A keeper in the air at the end of a frame who was not at the end of the last has just dived. A dive outlasts
    // many frames, so only one begun in the very step that the last one ended goes uncounted.
    for (const match::PlayerBase* player : match_.AllPlayers()) {
        if (!player->IsGK()) continue;
        const int side = player->Team()->teamId;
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
