/*
 * Fills a team's card before the match: name, logo, strength bar, kit images and squad list.
 * TeamVisual::SetTeam turns the players into squad members and gives them to
 * TeamSquadPresentation, which shows them in pooled rows. The kit is set apart from the team,
 * through KitSolver, so it can change without filling the card again.
 */
#include "presentation/match_panels/team_visual.h"

#include "presentation/graphics/kit_material.h"
#include "presentation/overlays/team_badge.h"

namespace korvel::presentation {

// The division by 3 is between integers, so the bar moves in steps: 71 gives 11 / 3 = 3 and a fill
// of 0.51, the same as 69 or 70. Ratings below 60 are raised to it and keep 0.21.
float StrengthBarFill(int overall) { return static_cast<float>((std::clamp(overall, 60, 84) - 60) / 3) * 0.1f + 0.21f; }

Task<> TeamPresentationSquadPlayer::SetMember(std::shared_ptr<const TeamSquadMember> member) {
    member_ = std::move(member);
    // With no member the row forgets the old one but leaves its texts alone.
    if (!member_) co_return;

    const int overall = member_->player->Overall();
    parts_.overallText.text = std::to_string(overall);
    parts_.nameText.text = member_->player->name;
    parts_.squadPosition.SetPosition(position_rules::GetBasePosition(member_->position));
    const float rating = static_cast<float>(overall) / 100.0f;
    // The same rating drives width and colour: 82 becomes 0.82 for both the curve and the
    // gradient.
    parts_.overallOutline.border = {overallOutlineCurve(rating) * overallOutlineSize,
                                    overallColorGradient.Evaluate(rating)};
    // The pool hands its rows out in a ring, but the list reads in the order they were filled.
    Owner().Get<RectTransform>()->BringToFront();
}

auto TeamSquadPresentation::PlayersToSquadMembers(std::span<const PlayerEntry> players, Formations formation)
    -> Members {
    const auto& positions = formation_rules::GetTeamFormation(formation).positions;
    Members members;
    for (const PlayerEntry& player : players) {
        // One member is added per player, so the size so far is also this player's index. The
        // order of the players therefore decides who gets which place in the formation.
        const bool starts = members.size() < positions.size();
        const Positions position =
            starts ? positions[members.size()] : position_rules::GetBasePosition(player.Position());
        // Keeps a pointer into the caller's players, which must outlive the members.
        members.push_back(std::make_shared<TeamSquadMember>(TeamSquadMember{&player, position}));
    }
    return members;
}

Task<> TeamSquadPresentation::SetSquadMembers(Members members) {
    // The pool is made once, to fit the first list; a longer one later has to grow it.
    if (!pool_) MakePool(members.size());
    return pool_->SetMembers(std::move(members));
}

/// Left to grow by itself, the pool would keep the user waiting a frame for each row.
void TeamSquadPresentation::MakePool(std::size_t rows) {
    pool_.emplace(squadPlayer_, holder_.Owner());
    for (std::size_t i = 0; i < rows; ++i) {
        auto& row = *scene::Instantiate(squadPlayer_, &holder_.Owner()).Get<TeamPresentationSquadPlayer>();
        // A row counts as active by its object's state, so it is switched off before the pool gets
        // it, to be free for use.
        row.MarkAsDeactive();
        pool_->Add(row);
    }
}

void KitSolver::SetKit(std::string_view maskTexture, Color color1, Color color2) {
    const auto material = UILargeKitMaterial::Current().GetMaterial(maskTexture, color1, color2);
    // All the images share the one material.
    for (Image& image : kitImages_) image.material = material;
}

Task<> TeamVisual::SetTeam(const TeamEntry& team) {
    // Kept in a field because Start grows the bar again later, when the team is no longer at hand.
    overall_ = team.Overall();
    parts_.nameText.text = team.teamName;
    parts_.overallText.text = std::to_string(overall_);
    GrowBar();
    ShowLogo(parts_.logoImage, team);
    return parts_.squadPresentation.SetSquadMembers(
        TeamSquadPresentation::PlayersToSquadMembers(team.players, team.formation));
}

void TeamVisual::GrowBar() {
    parts_.overallFiller.SetFloat(0.0f);
    parts_.overallFiller.FillTo(StrengthBarFill(overall_));
}

}  // namespace korvel::presentation
