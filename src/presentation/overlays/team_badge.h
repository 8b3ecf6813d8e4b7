#pragma once

#include <array>

#include "engine/ui/text.h"
#include "foundation/events/ui_events.h"

namespace korvel::presentation {

/// One for each side: the home side's, then the away side's.
template <class T>
using BothSides = std::array<T, 2>;

void ShowLogo(Image& image, const TeamEntry& team);

/// Says whose an overlay's figures are, with one side's name or logo.
class TeamBadge : public Component {
public:
    /// Either may be absent.
    struct Parts {
        Text* nameText = nullptr;
        Image* logoImage = nullptr;
    };

    TeamBadge(int teamId, const Parts& parts) : teamId_(teamId), parts_(parts) {}

    /// It is blank until a fixture is announced, which it hears even while hidden.
    void OnCreate() override;

private:
    void Show(const UpcomingMatchEvent& event);

    int teamId_;
    Parts parts_;
};

}  // namespace korvel::presentation
