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
    explicit TeamBadge(int teamId) : teamId_(teamId) {}

    /// Either may be absent.
    Text* nameText = nullptr;
    Image* logoImage = nullptr;

    /// It is blank until a fixture is announced, which it hears even while hidden.
    void OnCreate() override;

private:
    void Show(const UpcomingMatchEvent& event);

    int teamId_;
};

}  // namespace korvel::presentation
