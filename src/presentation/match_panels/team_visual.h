#pragma once

#include <functional>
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
    /// What its builder made for it.
    struct Parts {
        ui::SquadPosition& squadPosition;
        Text& nameText;
        Text& overallText;
        /// The box whose border tells how good he is.
        Image& overallOutline;
    };

    explicit TeamPresentationSquadPlayer(const Parts& parts) : parts_(parts) {}

    /// The gradient and the curve run over his rating, from 0 to 1.
    Gradient overallColorGradient;
    AnimationCurve overallOutlineCurve = AnimationCurve::EaseInOut();
    float overallOutlineSize = 2.0f;

    bool IsActive() const override { return Owner().IsActiveSelf(); }
    void MarkAsActive() override { Owner().SetActive(true); }
    void MarkAsDeactive() override { Owner().SetActive(false); }
    Task<> SetMember(std::shared_ptr<const TeamSquadMember> member) override;
    const TeamSquadMember* Member() const override { return member_.get(); }

private:
    Parts parts_;
    std::shared_ptr<const TeamSquadMember> member_;
};

class TeamSquadPresentation : public Component {
public:
    using Members = std::vector<std::shared_ptr<const TeamSquadMember>>;

    /// Its rows, made from the template `squadPlayer`, go into `holder`.
    TeamSquadPresentation(std::string squadPlayer, RectTransform& holder)
        : squadPlayer_(std::move(squadPlayer)), holder_(holder) {}

    /// Those beyond the formation's eleven stand at the base of their own position.
    static Members PlayersToSquadMembers(std::span<const PlayerEntry> players, Formations formation);
    /// Has the list show exactly these, in this order.
    Task<> SetSquadMembers(Members members);
    RectTransform& Holder() const { return holder_; }

private:
    void MakePool(std::size_t rows);

    std::string squadPlayer_;
    RectTransform& holder_;

    std::optional<StaticPool<TeamPresentationSquadPlayer, TeamSquadMember>> pool_;
};

class KitSolver : public Component {
public:
    explicit KitSolver(std::vector<std::reference_wrapper<Image>> kitImages) : kitImages_(std::move(kitImages)) {}

    void SetKit(std::string_view maskTexture, Color color1, Color color2);

private:
    std::vector<std::reference_wrapper<Image>> kitImages_;
};

/// A team's card before the match.
class TeamVisual : public Component {
public:
    /// What its builder made for it.
    struct Parts {
        KitSolver& kitSolver;
        Image& logoImage;
        Text& nameText;
        Text& overallText;
        ui::ImageFiller& overallFiller;
        TeamSquadPresentation& squadPresentation;
    };

    explicit TeamVisual(const Parts& parts) : parts_(parts) {}

    KitSolver& Kit() const { return parts_.kitSolver; }
    /// What its builder wired it to, for a test to read.
    const Parts& Wiring() const { return parts_; }
    Task<> SetTeam(const TeamEntry& team);
    /// A card is filled while it is still hidden, so the bar grows when it comes into view.
    void Start() override { GrowBar(); }

private:
    void GrowBar();

    Parts parts_;
    int overall_ = 0;
};

}  // namespace korvel::presentation
