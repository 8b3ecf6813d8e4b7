#pragma once

#include "frontend/tournaments/tournament.h"
#include "ui/widgets/widgets.h"

namespace korvel::frontend {

/// Throws an `AssetError` if the database is too short to hold it.
const TeamEntry& TeamWithId(int teamId);

/// A team picker: one team of a range, with its name, logo and strength.
class TeamSelectionTeam : public Component {
public:
    /// Its value is a team id.
    ui::Selector* selector = nullptr;
    Text* teamNameText = nullptr;
    Text* overallText = nullptr;
    Image* teamLogoImage = nullptr;
    ui::ImageFiller* overallFiller = nullptr;

    /// Offers those teams, starting on `teamId`, or on the first if that is not one of them.
    void Bind(TeamRange teams, int teamId);
    int SelectedId() const { return selector->CurrentSelected(); }
    const TeamEntry& SelectedTeam() const { return TeamWithId(SelectedId()); }

    void OnCreate() override { selector->OnSelectionUpdate.Connect(*this, &TeamSelectionTeam::Show); }

private:
    void Show(int teamId);
};

}  // namespace korvel::frontend
