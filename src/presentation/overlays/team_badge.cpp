#include "presentation/overlays/team_badge.h"

#include "presentation/graphics/kit_material.h"

namespace korvel::presentation {

void ShowLogo(Image& image, const TeamEntry& team) {
    image.material = TeamLogoMaterial::Current().GetColoredMaterial(team.TeamLogo);
    image.SetEnabled(true);
}

void TeamBadge::OnCreate() {
    if (logoImage != nullptr) logoImage->SetEnabled(false);
    EventManager::Subscribe(*this, &TeamBadge::Show);
}

void TeamBadge::Show(const UpcomingMatchEvent& event) {
    const TeamEntry& team = *event.details.GetTeam(teamId_ == 1);
    if (nameText != nullptr) nameText->text = team.TeamName;
    if (logoImage != nullptr) ShowLogo(*logoImage, team);
}

}  // namespace korvel::presentation
