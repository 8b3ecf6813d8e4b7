#pragma once

#include <optional>
#include <span>

#include "engine/ui/text.h"
#include "foundation/data/database.h"
#include "foundation/loading/pools.h"
#include "ui/panels/panel.h"
#include "ui/widgets/widgets.h"

namespace korvel::presentation {

/// How full a team's strength bar is: a tenth more for every three points from 60 to 84.
float StrengthBarFill(int overall);

struct TeamSquadMember {
    const PlayerEntry* player;  ///< Good for as long as his team is the one on show.
    Positions position;

    bool IsSame(const TeamSquadMember& other) const { return this == &other; }
};

/// One row of a squad list.
class TeamPresentationSquadPlayer : public Component, public IStaticPoolMember<TeamSquadMember> {
public:
    ui::SquadPosition* squadPosition = nullptr;
    Text* nameText = nullptr;
    Text* overallText = nullptr;
    /// The box whose border tells how good he is. The gradient and the curve run over his rating, from 0 to 1.
    Image* overallOutline = nullptr;
    Gradient overallColorGradient;
    AnimationCurve overallOutlineCurve = AnimationCurve::EaseInOut();
    float overallOutlineSize = 2.0f;

    bool IsActive() const override { return Owner().IsActiveSelf(); }
    void MarkAsActive() override { Owner().SetActive(true); }
    void MarkAsDeactive() override { Owner().SetActive(false); }
    Task<> SetMember(std::shared_ptr<const TeamSquadMember> member) override;
    const TeamSquadMember* Member() const override { return member_.get(); }

private:
    std::shared_ptr<const TeamSquadMember> member_;
};

class TeamSquadPresentation : public Component {
public:
    using Members = std::vector<std::shared_ptr<const TeamSquadMember>>;

    /// The template of a row.
    std::string squadPlayer;
    RectTransform* holder = nullptr;

    /// Those beyond the formation's eleven stand at the base of their own position.
    static Members PlayersToSquadMembers(std::span<const PlayerEntry> players, Formations formation);
    /// Has the list show exactly these, in this order.
    Task<> SetSquadMembers(Members members);

private:
    void MakePool(std::size_t rows);

    std::optional<StaticPool<TeamPresentationSquadPlayer, TeamSquadMember>> pool_;
};

class KitSolver : public Component {
public:
    std::vector<Image*> kitImages;

    void SetKit(std::string_view maskTexture, Color color1, Color color2);
};

/// A team's card before the match.
class TeamVisual : public Component {
public:
    KitSolver* kitSolver = nullptr;
    Image* logoImage = nullptr;
    Text* nameText = nullptr;
    Text* overallText = nullptr;
    ui::ImageFiller* overallFiller = nullptr;
    TeamSquadPresentation* squadPresentation = nullptr;

    Task<> SetTeam(const TeamEntry& team);
    /// A card is filled while it is still hidden, so the bar grows when it comes into view.
    void Start() override { GrowBar(); }

private:
    void GrowBar();

    int overall_ = 0;
};

}  // namespace korvel::presentation
