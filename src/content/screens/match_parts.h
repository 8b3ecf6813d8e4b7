#pragma once

#include "content/theme/widgets.h"

// The pieces of the match UI, and what they share.
namespace korvel::presentation {
class BigScorePanel;
}

namespace korvel::content {

inline constexpr const char* kSquadRowTemplate = "SquadRow";
inline constexpr const char* kScorerRowTemplate = "ScorerRow";

/// Most screens show the two sides as mirror images. Lay a side out as the home side, on the left, through this.
struct Side {
    int id;

    bool IsAway() const { return id == 1; }
    Vec2 Anchor(Vec2 anchor) const { return {IsAway() ? 1.0f - anchor.x : anchor.x, anchor.y}; }
    theme::Spot Mirror(theme::Spot spot) const;
    /// The style, aligned toward the side's own edge or toward the middle.
    theme::Styled Outward(const TextStyle& style) const {
        return theme::Styled(style).Aligned(Anchor(korvel::anchor::kLeft));
    }
    theme::Styled Inward(const TextStyle& style) const {
        return theme::Styled(style).Aligned(Anchor(korvel::anchor::kRight));
    }
    /// The side's half of `parent`, `gap` away from the middle.
    RectTransform& Half(RectTransform& parent, float gap = 0.0f) const;
};

inline constexpr Side kSides[] = {{0}, {1}};

void BuildSquadRow(Object& root);
void AddUpcomingMatch(RectTransform& canvas);

void BuildScorerRow(Object& root);
void AddCornerScoreboard(RectTransform& canvas);
presentation::BigScorePanel& AddInformationBoard(RectTransform& canvas);
void AddLiveStatistics(RectTransform& canvas);
void AddTacticBanners(RectTransform& canvas);

/// It takes over from the information board.
void AddMatchStatistics(RectTransform& canvas, presentation::BigScorePanel& board);
/// It fades the pop-ups out for as long as it is open.
void AddPauseMenu(RectTransform& canvas, CanvasGroup& popUps);

}  // namespace korvel::content
