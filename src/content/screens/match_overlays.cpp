#include "content/screens/match_parts.h"
#include "presentation/match_panels/team_tactics_ui.h"
#include "presentation/overlays/live_statistics.h"
#include "presentation/overlays/scoreboards.h"

// Each overlay has its own piece of the picture, clear of the others and of the touch controls in the bottom corners.
namespace korvel::content {
namespace {

using namespace theme;
using namespace presentation;

constexpr float kCornerMargin = 28.0f;
constexpr Vec2 kScorerSize{220.0f, 28.0f};
constexpr Vec2 kBannerSize{224.0f, 50.0f};

using SlideFrom = ui::UIAnimations::SlideFrom;

/// An overlay flies in from an edge of the picture, and fades where it stands.
RectTransform& OverlayBody(ui::Panel& panel, SlideFrom edge) {
    return PanelBody(panel, 0.3f).Add<ui::UIAnimations>(edge).GetRect();
}

/// The dark plate that an overlay is built on.
RectTransform& Plate(RectTransform& parent, const Spot& spot) {
    Image& plate = Slab(parent, spot, Rgb(0x1A2B50));
    plate.gradientTo = kNight;
    plate.shadow = {.blur = 6, .color = Rgb(0x000000, 0.3f), .offset = {0, -3}};
    return plate.GetRect();
}

void AddScore(RectTransform& parent, const Spot& spot, float size, ScoreboardPanel& panel) {
    RectTransform& score = Slab(parent, spot, kAccent).GetRect();
    Slab(score, Sized(size * 0.26f, size * 0.1f), kNight);
    for (const Side side : kSides) {
        panel.scoreTexts[side.id] =
            &Label(side.Half(score), Fill(Insets::Sides(4)), "", Styled(kTitle).Size(size).In(kNight));
    }
}

TeamBadge& AddBadge(RectTransform& parent, Side side, const Spot& logoSpot) {
    TeamBadge& badge = parent.Add<TeamBadge>(side.id);
    badge.logoImage = &Picture(parent, logoSpot);
    return badge;
}

LiveStatistics::Team AddLiveSide(RectTransform& half, Side side) {
    LiveStatistics::Team team;
    TeamBadge& badge = AddBadge(half, side, side.Mirror(At(Anchor::kTopLeft, {20, -10}, {44, 36})));
    team.stats = &Label(half, side.Mirror(Fill({72, 10, 18, 34})), "", side.Inward(kTitle).Size(34));
    team.stats->style.upperCase = false;

    const Spot line = side.Mirror(Fill({20, 50, 18, 8}));
    badge.nameText = &Label(half, line, "", side.Inward(kCaption));
    team.teamHolder = &badge.nameText->Owner();

    RectTransform& face = Group(half, "Face", line);
    team.faceHolder = &face.Owner();
    RectTransform& rating = Box(face, side.Mirror(Along(Anchor::kLeft, 30)), kAccent, 4).GetRect();
    team.generalFace.overallText = &Label(rating, Fill(), "", Styled(kHeading).Size(17).In(kNight));
    team.generalFace.squadPosition = &face.Add<ui::SquadPosition>();
    team.generalFace.squadPosition->positionText =
        &Label(face, side.Mirror(Along(Anchor::kLeft, 36, 36)), "", side.Outward(kCaption).Size(15));
    team.generalFace.playerName = &Label(face, side.Mirror(Fill({.left = 74})), "", side.Inward(kBody).Size(20));
    return team;
}

/// The six steps from caution to attack, and the marker that slides over them.
void AddTacticScale(RectTransform& plate, TacticPresenter& presenter) {
    constexpr float kStep = 25.0f;
    const Vec2 size(kStep - 3.0f, 6.0f);
    for (float x = 56.0f; float& point : presenter.xPoints) {
        point = std::exchange(x, x + kStep);
        Slab(plate, At(Anchor::kBottomLeft, {point, 9}, size), Rgb(0xFFFFFF, 0.18f));
    }
    const float balanced = presenter.xPoints[Index(match::TacticPresetTypes::Balanced)];
    presenter.image = &Slab(plate, At(Anchor::kBottomLeft, {balanced, 8}, size + Vec2(0, 2)), kAccent);
    presenter.colorGradient = {{{1.0f / 6, Rgb(0x3F8CFF)}, {4.0f / 6, kAccent}, {1.0f, kDanger}}};
    presenter.SetFloat(4.0f / 6);
}

TacticPresenter& AddTacticBanner(RectTransform& parent, Side side) {
    const Vec2 offset(kCornerMargin, -74 - (kBannerSize.y + 8) * side.id);
    auto& presenter =
        Group(parent, side.IsAway() ? "Away Tactic" : "Home Tactic", At(Anchor::kTopLeft, offset, kBannerSize))
            .Add<TacticPresenter>();
    RectTransform& plate = Plate(PanelBody(presenter), Fill());
    AddBadge(plate, side, At(Anchor::kLeft, {13, 0}, {34, 32}));
    AddTacticScale(plate, presenter);

    presenter.tacticTextPanel = &Group(plate, "Name", Fill({57, 5, 10, 19})).Add<ui::Panel>();
    presenter.tacticText =
        &Label(PanelBody(*presenter.tacticTextPanel, 0.1f), Fill(), "", Styled(kHeading).Size(20).Left().AsWritten());
    return presenter;
}

}  // namespace

void AddCornerScoreboard(RectTransform& canvas) {
    auto& panel =
        Group(canvas, "Scoreboard", At(Anchor::kTopLeft, {kCornerMargin, -22}, {520, 42})).Add<LiveScoreboardPanel>();
    RectTransform& body = OverlayBody(panel, SlideFrom::Left);
    RectTransform& teams = Plate(body, Fill({.left = 90}));
    for (const Side side : kSides) {
        RectTransform& half = side.Half(teams, 44);
        panel.teamColors[side.id] = &Slab(half, side.Mirror(Along(Anchor::kLeft, 16)), kWhite);
        panel.teamNames[side.id] =
            &Label(half, side.Mirror(Fill({.left = 26, .right = 10})), "", Styled(kHeading).Size(20));
    }
    AddScore(teams, Sized(88, 42), 30, panel);

    RectTransform& clock = Slab(body, Along(Anchor::kLeft, 86), kInk).GetRect();
    panel.timeCounter = &Label(clock, Fill(), "", Styled(kHeading).Size(24).In(kNight));
}

void BuildScorerRow(Object& root) {
    RectTransform& rect = root.Add<RectTransform>();
    rect.sizeDelta = kScorerSize;
    Slab(rect, Sized(kScorerSize.x, kScorerSize.y), kSurface);
    Symbol(rect, At(Anchor::kLeft, {12, 0}, {18, 18}), "ball", kAccent);

    auto& row = root.Add<ScoreboardScorerMember>();
    row.scorerNameText = &Label(rect, Fill({.left = 38, .right = 48}), "", Styled(kBody).Size(20).Left());
    row.minuteText = &Label(rect, Along(Anchor::kRight, 36, 10), "", Styled(kHeading).Size(20).Right().In(kAccent));

    auto& element = root.Add<ui::InteractiveUIElement>();
    element.isInteractionEverEnabled = false;
    element.appearAnimation = {ui::UIAnimation::Fade(*element.canvasGroup, 1.0f, 0.2f).From(0.0f)};
    element.disappearAnimation = {ui::UIAnimation::Fade(*element.canvasGroup, 0.0f, 0.2f)};
    row.TargetElement = &element;
}

BigScorePanel& AddInformationBoard(RectTransform& canvas) {
    auto& panel = Group(canvas, "Information Board", At(Anchor::kTop, {0, -78}, {636, 60})).Add<BigScorePanel>();
    panel.scorerElementAsset = kScorerRowTemplate;
    RectTransform& plate = Plate(OverlayBody(panel, SlideFrom::Top), Fill());
    for (const Side side : kSides) {
        RectTransform& half = side.Half(plate, 64);
        panel.teamLogos[side.id] = &Picture(half, side.Mirror(At(Anchor::kLeft, {20, 0}, {56, 46})));
        panel.teamNames[side.id] =
            &Label(half, side.Mirror(Fill({.left = 84, .right = 14})), "", Styled(kTitle).Size(28));

        RectTransform& scorers = Column(half, At(Anchor::kBottom, {-11, -4}, {kScorerSize.x, 0}), 3);
        scorers.pivot = Anchor::kTop;
        panel.scorerHolders[side.id] = &scorers;
    }
    AddScore(plate, Sized(128, 60), 46, panel);

    RectTransform& clock = Slab(plate, At(Anchor::kBottom, {-10, -32}, {128, 28}), kInk).GetRect();
    panel.timeCounter = &Label(clock, Fill(), "", Styled(kHeading).Size(21).In(kNight));
    return panel;
}

void AddLiveStatistics(RectTransform& canvas) {
    auto& panel = Group(canvas, "Live Statistics", At(Anchor::kBottom, {0, 22}, {492, 80})).Add<LiveStatistics>();
    RectTransform& plate = Plate(OverlayBody(panel, SlideFrom::Bottom), Fill());
    Slab(plate, Sized(2, 56), Rgb(0xFFFFFF, 0.2f));
    for (const Side side : kSides) panel.sides[side.id] = AddLiveSide(side.Half(plate), side);

    RectTransform& title = Slab(plate, At(Anchor::kTop, {11, 28}, {230, 28}), kAccent).GetRect();
    panel.infoText = &Label(title, Fill(Insets::Sides(10)), "", Styled(kCaption).Size(18).In(kNight));

    using enum StatisticsType;
    panel.options = {{TeamPossession, 16},   {TeamAttempts, 12},         {TeamPassing, 12},
                     {TeamRunDistance, 6},   {PlayerBestRunDistance, 6}, {PlayerBestDribblingDistance, 8},
                     {PlayerAttemps, 8},     {PlayerPassing, 8},         {PlayerRating, 8},
                     {PlayerBallWinning, 6}, {TeamBallWinning, 6},       {TeamBallLosing, 4}};
}

void AddTacticBanners(RectTransform& canvas) {
    auto& panel = Group(canvas, "Tactics").Add<TeamTacticsUI>();
    RectTransform& body = PanelBody(panel);
    for (const Side side : kSides) panel.presenters[side.id] = &AddTacticBanner(body, side);
}

}  // namespace korvel::content
