/*
 * Puts one side's name and logo on an overlay when a fixture is announced, keeping the logo image
 * disabled until ShowLogo has given it a material.
 */
#include "presentation/overlays/team_badge.h"

#include "presentation/graphics/kit_material.h"

namespace korvel::presentation {

void ShowLogo(Image& image, const TeamEntry& team) {
    image.material = TeamLogoMaterial::Current().GetColoredMaterial(team.teamLogo);
    image.SetEnabled(true);
}

void TeamBadge::OnCreate() {
    if (parts_.logoImage != nullptr) parts_.logoImage->SetEnabled(false);
    event_manager::Subscribe(*this, &TeamBadge::Show);
}

void TeamBadge::Show(const UpcomingMatchEvent& event) {
    // An id of 1 is the away side, anything else the home side.
    const TeamEntry& team = *event.details.GetTeam(teamId_ == 1);
    if (parts_.nameText != nullptr) parts_.nameText->text = team.teamName;
    if (parts_.logoImage != nullptr) ShowLogo(*parts_.logoImage, team);
}

}  // namespace korvel::presentation
