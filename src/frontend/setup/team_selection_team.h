#pragma once

#include "frontend/tournaments/tournament.h"
#include "ui/widgets/widgets.h"

namespace korvel::frontend {

/// Throws an `AssetError` if the database is too short to hold it.
const TeamEntry& TeamWithId(int teamId);

/// A team picker: one team of a range, with its name, logo and strength.
class TeamSelectionTeam : public Component {
public:
    /// What its builder made for it.
    struct Parts {
        /// Its value is a team id.
        ui::Selector& selector;
        Text& teamNameText;
        Text& overallText;
        Image& teamLogoImage;
        ui::ImageFiller& overallFiller;
    };

    explicit TeamSelectionTeam(const Parts& parts) : parts_(parts) {}

    /// Offers those teams, starting on `teamId`, or on the first if that is not one of them.
    void Bind(TeamRange teams, int teamId);
    int SelectedId() const { return parts_.selector.CurrentSelected(); }
    const TeamEntry& SelectedTeam() const { return TeamWithId(SelectedId()); }
    ui::Selector& Selector() const { return parts_.selector; }
    const Parts& Wiring() const { return parts_; }

    void OnCreate() override { parts_.selector.onSelectionUpdate.Connect(*this, &TeamSelectionTeam::Show); }

private:
    void Show(int teamId);

    Parts parts_;
};

}  // namespace korvel::frontend
