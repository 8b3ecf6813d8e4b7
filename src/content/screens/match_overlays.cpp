/*
 * Builds what lies over the running match: the corner scoreboard, the information board with its
 * scorers, the live statistics and the tactic banners. Each function makes a panel, gives it a
 * body that can fade, puts a dark plate in it and hands the finished labels and images to the
 * panel through Wire. The texts start out empty, since the panels are what fill them. Rows for
 * scorers are not built with the board; it is given the name of a template instead. Home and away
 * parts come from the same code, usually mirrored.
 */
#include "content/screens/match_parts.h"
#include "presentation/match_panels/team_tactics_ui.h"
#include "presentation/overlays/live_statistics.h"
#include "presentation/overlays/scoreboards.h"

// Each overlay has its own piece of the picture, clear of the others and of the touch controls in the bottom corners.
namespace korvel::content {
namespace {

using namespace theme;
using namespace presentation;

// Both the scoreboard and the tactic banners use this margin, so their left edges line up.
constexpr float kCornerMargin = 28.0f;
constexpr Vec2 kScorerSize{220.0f, 28.0f};
constexpr Vec2 kBannerSize{224.0f, 50.0f};

using SlideFrom = ui::UIAnimations::SlideFrom;

/// An overlay flies in from an edge of the picture, and fades where it stands.
RectTransform& OverlayBody(ui::Panel& panel, SlideFrom edge) {
    // The slide is a component on the body that PanelBody has just made, and GetRect returns to
    // that same body. Children added to the result therefore move and fade with it.
    return PanelBody(panel, 0.3f).Add<ui::UIAnimations>(edge).GetRect();
}

/// The dark plate that an overlay is built on.
RectTransform& Plate(RectTransform& parent, const Spot& spot) {
    Image& plate = Slab(parent, spot, Rgb(0x1A2B50));
    plate.gradientTo = kNight;
    plate.shadow = {.blur = 6, .color = Rgb(0x000000, 0.3f), .offset = {0, -3}};
    return plate.GetRect();
}

/// The score, in the middle of a board.
BothSides<std::reference_wrapper<Text>> AddScore(RectTransform& parent, const Spot& spot, float size) {
    // The dash between the figures scales with the text: at size 30 it is 7.8 wide and 3 high. It
    // is centred on the plate, and each figure is centred in its own half.
    RectTransform& score = Slab(parent, spot, kAccent).GetRect();
    Slab(score, Sized(size * 0.26f, size * 0.1f), kNight);
    const auto figure = [&score, size](Side side) -> Text& {
        return Label(side.Half(score), Fill(Insets::Sides(4)), "", Styled(kTitle).Size(size).In(kNight));
    };
    Text& home = figure(kSides[0]);
    return {home, figure(kSides[1])};
}

/// A crest that shows the side's logo.
void AddBadge(RectTransform& parent, Side side, const Spot& logoSpot) {
    parent.Add<TeamBadge>(side.id, TeamBadge::Parts{.logoImage = &Picture(parent, logoSpot)});
}

// Measured from the side's outer edge, the rating takes the first 30, the position runs from 36 to
// 72 and the name starts at 74. Mirroring each strip keeps this order for the away side, counted
// from the right.
LiveStatistics::PlayerFace AddFace(RectTransform& face, Side side) {
    RectTransform& rating = Box(face, side.Mirror(Along(anchor::kLeft, 30)), kAccent, 4).GetRect();
    Text& overall = Label(rating, Fill(), "", Styled(kHeading).Size(17).In(kNight));
    Text& position = Label(face, side.Mirror(Along(anchor::kLeft, 36, 36)), "", side.Outward(kCaption).Size(15));
    auto& squadPosition = face.Add<ui::SquadPosition>(position);
    return {Label(face, side.Mirror(Fill({.left = 74})), "", side.Inward(kBody).Size(20)), squadPosition, overall};
}

LiveStatistics::Team AddLiveSide(RectTransform& half, Side side) {
    Image& logo = Picture(half, side.Mirror(At(anchor::kTopLeft, {20, -10}, {44, 36})));
    Text& stats = Label(half, side.Mirror(Fill({72, 10, 18, 34})), "", side.Inward(kTitle).Size(34));
    // Keeps lower case letters in the figures, which a style in capitals would change.
    stats.style.upperCase = false;

    // The team's name and the player's face share this spot and would overlap if both were shown.
    // Their objects are handed over separately, so that the panel can switch from one to the
    // other.
    const Spot line = side.Mirror(Fill({20, 50, 18, 8}));
    Text& name = Label(half, line, "", side.Inward(kCaption));
    half.Add<TeamBadge>(side.id, TeamBadge::Parts{&name, &logo});

    RectTransform& face = Group(half, "Face", line);
    return {face.Owner(), name.Owner(), AddFace(face, side), stats};
}

/// The six steps from caution to attack, and the marker that slides over them.
Image& AddTacticScale(RectTransform& plate, TacticPresenter& presenter) {
    constexpr float kStep = 25.0f;
    const Vec2 size(kStep - 3.0f, 6.0f);
    // The exchange stores the current x and then moves on by one step, which gives 56, 81, 106 and
    // so on up to 181 for the sixth. The presenter keeps these points, so the marker stops exactly
    // where the steps are drawn. A step is 22 wide, which leaves 3 between neighbours.
    for (float x = 56.0f; float& point : presenter.xPoints) {
        point = std::exchange(x, x + kStep);
        Slab(plate, At(anchor::kBottomLeft, {point, 9}, size), Rgb(0xFFFFFF, 0.18f));
    }
    // The marker is built over the balanced step, so it has a sensible place before a tactic is
    // shown. It is 2 taller than a step and starts 1 lower, and so stands out by 1 above and
    // below.
    const float balanced = presenter.xPoints[Index(match::TacticPresetTypes::Balanced)];
    presenter.colorGradient = {{{1.0f / 6, Rgb(0x3F8CFF)}, {4.0f / 6, kAccent}, {1.0f, kDanger}}};
    return Slab(plate, At(anchor::kBottomLeft, {balanced, 8}, size + Vec2(0, 2)), kAccent);
}

TacticPresenter& AddTacticBanner(RectTransform& parent, Side side) {
    // The away banner hangs one banner height plus 8 below the home one: the offsets are -74 and
    // -132. Both stay at the left edge, so the spot is not mirrored.
    const Vec2 offset(kCornerMargin, -74 - (kBannerSize.y + 8) * side.id);
    auto& presenter =
        Group(parent, side.IsAway() ? "Away Tactic" : "Home Tactic", At(anchor::kTopLeft, offset, kBannerSize))
            .Add<TacticPresenter>();
    RectTransform& plate = Plate(PanelBody(presenter), Fill());
    AddBadge(plate, side, At(anchor::kLeft, {13, 0}, {34, 32}));
    Image& marker = AddTacticScale(plate, presenter);

    // The name is a panel inside the banner, with a fade of its own, so the text can change while
    // the banner stays up.
    auto& name = Group(plate, "Name", Fill({57, 5, 10, 19})).Add<ui::Panel>();
    presenter.Wire(
        {Label(PanelBody(name, 0.1f), Fill(), "", Styled(kHeading).Size(20).Left().AsWritten()), name, marker});
    // 4/6 is the accent stop of the gradient above, and the marker was built in that same colour,
    // so the banner starts out consistent.
    presenter.SetFloat(4.0f / 6);
    return presenter;
}

}  // namespace

void AddCornerScoreboard(RectTransform& canvas) {
    auto& panel =
        Group(canvas, "Scoreboard", At(anchor::kTopLeft, {kCornerMargin, -22}, {520, 42})).Add<LiveScoreboardPanel>();
    RectTransform& body = OverlayBody(panel, SlideFrom::Left);
    // The plate starts at 90 and the clock is 86 wide, which leaves a gap of 4 between them.
    RectTransform& teams = Plate(body, Fill({.left = 90}));
    struct Half {
        Image& color;
        Text& name;
    };
    const auto addHalf = [&teams](Side side) -> Half {
        // The gap of 44 is half the width of the score plate, 88, so a half ends where the score
        // begins. The two numbers have to change together.
        RectTransform& half = side.Half(teams, 44);
        Image& color = Slab(half, side.Mirror(Along(anchor::kLeft, 16)), kWhite);
        return {color, Label(half, side.Mirror(Fill({.left = 26, .right = 10})), "", Styled(kHeading).Size(20))};
    };
    const Half home = addHalf(kSides[0]);
    const Half away = addHalf(kSides[1]);
    const BothSides<std::reference_wrapper<Text>> score = AddScore(teams, Sized(88, 42), 30);

    RectTransform& clock = Slab(body, Along(anchor::kLeft, 86), kInk).GetRect();
    Text& time = Label(clock, Fill(), "", Styled(kHeading).Size(24).In(kNight));
    panel.Wire({{{home.name, away.name}, score, time}, {home.color, away.color}});
}

// The template starts from a bare object, so the rect has to be added before the widgets that are
// parented to it. The size is set here because no spot places the row.
void BuildScorerRow(Object& root) {
    RectTransform& rect = root.Add<RectTransform>();
    rect.sizeDelta = kScorerSize;
    Slab(rect, Sized(kScorerSize.x, kScorerSize.y), kSurface);
    Symbol(rect, At(anchor::kLeft, {12, 0}, {18, 18}), "ball", kAccent);

    Text& name = Label(rect, Fill({.left = 38, .right = 48}), "", Styled(kBody).Size(20).Left());
    Text& minute = Label(rect, Along(anchor::kRight, 36, 10), "", Styled(kHeading).Size(20).Right().In(kAccent));

    auto& element = root.Add<ui::InteractiveUIElement>();
    // A scorer row is a notice and not a control. It is an interactive element just for the sake
    // of its appear and disappear animations.
    element.isInteractionEverEnabled = false;
    // Starting from 0 keeps a new row from flashing at full strength before it fades in.
    element.appearAnimation = {ui::UIAnimation::Fade(*element.canvasGroup, 1.0f, 0.2f).From(0.0f)};
    element.disappearAnimation = {ui::UIAnimation::Fade(*element.canvasGroup, 0.0f, 0.2f)};
    root.Add<ScoreboardScorerMember>(ScoreboardScorerMember::Parts{element, name, minute});
}

BigScorePanel& AddInformationBoard(RectTransform& canvas) {
    auto& panel = Group(canvas, "Information Board", At(anchor::kTop, {0, -78}, {636, 60})).Add<BigScorePanel>();
    // The panel knows its rows by this name alone, so the template must be registered under the
    // same constant before a row is made.
    panel.scorerElementAsset = kScorerRowTemplate;
    RectTransform& plate = Plate(OverlayBody(panel, SlideFrom::Top), Fill());
    struct Half {
        Image& logo;
        Text& name;
        RectTransform& scorers;
    };
    const auto addHalf = [&plate](Side side) -> Half {
        RectTransform& half = side.Half(plate, 64);
        Image& logo = Picture(half, side.Mirror(At(anchor::kLeft, {20, 0}, {56, 46})));
        Text& name = Label(half, side.Mirror(Fill({.left = 84, .right = 14})), "", Styled(kTitle).Size(28));
        // The list begins with no height at the bottom edge of the plate. With the pivot at its
        // top, any height it gains extends downward, clear of the names. The spot is not mirrored,
        // so both lists are shifted 11 to the left.
        RectTransform& scorers = Column(half, At(anchor::kBottom, {-11, -4}, {kScorerSize.x, 0}), 3);
        scorers.pivot = anchor::kTop;
        return {logo, name, scorers};
    };
    const Half home = addHalf(kSides[0]);
    const Half away = addHalf(kSides[1]);
    const BothSides<std::reference_wrapper<Text>> score = AddScore(plate, Sized(128, 60), 46);

    RectTransform& clock = Slab(plate, At(anchor::kBottom, {-10, -32}, {128, 28}), kInk).GetRect();
    Text& time = Label(clock, Fill(), "", Styled(kHeading).Size(21).In(kNight));
    panel.Wire({{{home.name, away.name}, score, time}, {home.logo, away.logo}, {home.scorers, away.scorers}});
    return panel;
}

void AddLiveStatistics(RectTransform& canvas) {
    auto& panel = Group(canvas, "Live Statistics", At(anchor::kBottom, {0, 22}, {492, 80})).Add<LiveStatistics>();
    RectTransform& plate = Plate(OverlayBody(panel, SlideFrom::Bottom), Fill());
    Slab(plate, Sized(2, 56), Rgb(0xFFFFFF, 0.2f));
    // No gap is needed at the middle here, since only a divider 2 wide stands there.
    const LiveStatistics::Team home = AddLiveSide(kSides[0].Half(plate), kSides[0]);
    const LiveStatistics::Team away = AddLiveSide(kSides[1].Half(plate), kSides[1]);

    RectTransform& title = Slab(plate, At(anchor::kTop, {11, 28}, {230, 28}), kAccent).GetRect();
    panel.Wire({{home, away}, Label(title, Fill(Insets::Sides(10)), "", Styled(kCaption).Size(18).In(kNight))});

    using enum StatisticsType;
    panel.options = {{TeamPossession, 16},   {TeamAttempts, 12},         {TeamPassing, 12},
                     {TeamRunDistance, 6},   {PlayerBestRunDistance, 6}, {PlayerBestDribblingDistance, 8},
                     {PlayerAttemps, 8},     {PlayerPassing, 8},         {PlayerRating, 8},
                     {PlayerBallWinning, 6}, {TeamBallWinning, 6},       {TeamBallLosing, 4}};
}

// The banners are panels within this panel, so one side's banner can appear without the other's.
void AddTacticBanners(RectTransform& canvas) {
    auto& panel = Group(canvas, "Tactics").Add<TeamTacticsUI>();
    RectTransform& body = PanelBody(panel);
    TacticPresenter& home = AddTacticBanner(body, kSides[0]);
    panel.Wire({home, AddTacticBanner(body, kSides[1])});
}

}  // namespace korvel::content
