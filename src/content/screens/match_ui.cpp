/*
 * Assembles the match UI from the builders of its overlays and menus, registers it with its row
 * templates, and defines the mirroring that the two-sided layouts rest on. Overlays and menus get
 * separate canvases. The pop-ups come first, because the statistics and the pause menu need
 * references to them.
 */
#include "content/screens/match_parts.h"
#include "content/screens/screens.h"
#include "engine/scene/scene.h"
#include "foundation/loading/loaders.h"
#include "presentation/overlays/scoreboards.h"

namespace korvel::content {
namespace {

void BuildMatchUI(Object& root) {
    RectTransform& overlays = theme::NewCanvas(root, "Overlays", theme::order::kMatchOverlays);
    AddCornerScoreboard(overlays);
    RectTransform& popUps = theme::Group(overlays, "Pop-ups");
    AddTacticBanners(popUps);
    AddLiveStatistics(popUps);
    presentation::BigScorePanel& board = AddInformationBoard(popUps);
    root.Add<presentation::FinalWhistlePanel>();

    RectTransform& menus = theme::NewCanvas(root, "Menus", theme::order::kMenus);
    AddUpcomingMatch(menus);
    AddMatchStatistics(menus, board);
    // The group is added to the pop-ups alone, so the corner scoreboard stays in view while the
    // game is paused.
    AddPauseMenu(menus, popUps.Add<CanvasGroup>());
    AddSystemScreens(root);
}

}  // namespace

theme::Spot Side::Mirror(theme::Spot spot) const {
    if (!IsAway()) return spot;
    return [spot](RectTransform& rect) {
        spot(rect);
        // The anchors are flipped and swapped in one step, so the minimum stays below the maximum:
        // 0 to 0.25 becomes 0.75 to 1. Flipping without the swap would turn the rect inside out.
        rect.anchorMin.x = 1.0f - std::exchange(rect.anchorMax.x, 1.0f - rect.anchorMin.x);
        rect.pivot.x = 1.0f - rect.pivot.x;
        rect.anchoredPosition.x = -rect.anchoredPosition.x;
    };
}

RectTransform& Side::Half(RectTransform& parent, float gap) const {
    return theme::Group(parent, IsAway() ? "Away" : "Home", Mirror(theme::Between({0, 0}, {0.5f, 1}, {.right = gap})));
}

void RegisterMatchScreens() {
    scene::RegisterTemplate(UILoader::kMatchUI, BuildMatchUI);
    scene::RegisterTemplate(kSquadRowTemplate, BuildSquadRow);
    scene::RegisterTemplate(kScorerRowTemplate, BuildScorerRow);
}

}  // namespace korvel::content
