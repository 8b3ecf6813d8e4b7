#include "content/screens/match_parts.h"
#include "presentation/match_panels/upcoming_match_panel.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::content {
namespace {

using namespace theme;
using namespace presentation;

constexpr int kSnapLayer = 1;
constexpr float kHeaderHeight = 108.0f;
constexpr float kKitWidth = 216.0f;

void AddHeader(RectTransform& card, Side side, TeamVisual& visual) {
    RectTransform& header = Group(card, "Header", Along(Anchor::kTop, kHeaderHeight));
    Box(header, Along(Anchor::kBottom, 1), kLine);
    visual.logoImage = &Picture(header, side.Mirror(At(Anchor::kLeft, {20, 0}, {96, 80})));
    visual.nameText =
        &Label(header, side.Mirror(Fill({132, 16, 100, 44})), "", side.Outward(kTitle).Size(38).AsWritten());

    ui::ImageFiller& meter = Meter(header, side.Mirror(Fill({134, 74, 104, 25})));
    meter.fillerImage->fillDirection = side.IsAway() ? Image::Direction::Left : Image::Direction::Right;
    visual.overallFiller = &meter;

    RectTransform& rating = Group(header, "Rating", side.Mirror(Along(Anchor::kRight, 72, 16)));
    visual.overallText = &Label(rating, Fill({.bottom = 20}), "", Styled(kTitle).Size(50).In(kAccent));
    Label(rating, Fill({.top = 50}), "Rating", Styled(kCaption).Size(15));
}

KitSolver& AddKit(RectTransform& card, Side side, UpcomingMatchPanel& panel) {
    RectTransform& column = Group(card, "Kit", side.Mirror([](RectTransform& rect) {
        rect.Span({1, 0}, {1, 1}, {-kKitWidth, kHeaderHeight + 14, 16, 16});
    }));
    Label(column, Along(Anchor::kTop, 30), side.IsAway() ? "Away" : "Home", kCaption);
    // A pool of light, so that a dark kit stands out from the card.
    Box(column, At(Anchor::kCenter, {0, 22}, {130, 190}), kClear, 65).shadow = {.blur = 60,
                                                                                .color = Rgb(0x8FB4FF, 0.3f)};
    KitSolver& kit = column.Add<KitSolver>();
    kit.kitImages = {&Picture(column, Fill({-16, 30, -16, kControlHeight + 10}))};
    Button(column, side.IsAway() ? "Away Kit" : "Home Kit", Along(Anchor::kBottom, kControlHeight), {"Kit", "swap"},
           [&panel, side] { panel.SwitchKit(side.id); });
    return kit;
}

TeamVisual& AddTeamCard(RectTransform& half, Side side, UpcomingMatchPanel& panel) {
    RectTransform& card = Card(half, Fill());
    card.Add<ui::UIAnimations>(side.IsAway() ? ui::UIAnimations::SlideFrom::Right : ui::UIAnimations::SlideFrom::Left);
    TeamVisual& visual = card.Add<TeamVisual>();
    AddHeader(card, side, visual);
    visual.kitSolver = &AddKit(card, side, panel);

    RectTransform& list = Column(card, side.Mirror(Fill({16, kHeaderHeight + 14, kKitWidth + 16, 16})), 3);
    visual.squadPresentation = &list.Add<TeamSquadPresentation>();
    visual.squadPresentation->squadPlayer = kSquadRowTemplate;
    visual.squadPresentation->holder = &list;
    return visual;
}

}  // namespace

void BuildSquadRow(Object& root) {
    RectTransform& rect = root.Add<RectTransform>();
    rect.Add<Image>(Rgb(0xFFFFFF, 0.045f)).radius = 5;

    auto& row = root.Add<TeamPresentationSquadPlayer>();
    row.squadPosition = &root.Add<ui::SquadPosition>();
    row.squadPosition->positionText = &Label(rect, Along(Anchor::kLeft, 44, 10), "", Styled(kCaption).Left().Size(16));
    row.nameText = &Label(rect, Fill({.left = 58, .right = 52}), "", Styled(kBody).Left().Size(20));
    row.overallOutline = &Box(rect, At(Anchor::kRight, {-3, 0}, {42, 25}), WithAlpha(kNight, 0.6f), 5);
    row.overallText = &Label(row.overallOutline->GetRect(), Fill(), "", Styled(kHeading).Size(18));
    row.overallColorGradient = {{{0.6f, Rgb(0x3F6CC8)}, {0.72f, Rgb(0x3FD9B0)}, {0.84f, kAccent}}};
}

void AddUpcomingMatch(RectTransform& canvas) {
    auto& panel = Group(canvas, "Upcoming Match").Add<UpcomingMatchPanel>();
    RectTransform& body = MenuBody(panel);
    // It follows a page with the same backdrop, which would blink.
    OpenWithoutFade(panel);
    Backdrop(body);
    PageShade(body);
    ScreenTitle(body, "Line-ups", "Match day");

    RectTransform& cards = Group(body, "Cards", At(Anchor::kCenter, {0, 4}, {1216, 512}));
    for (const Side side : kSides) panel.teams[side.id] = &AddTeamCard(side.Half(cards, 42), side, panel);
    Label(Slab(cards, At(Anchor::kTop, {0, -32}, {62, 44}), kAccent).GetRect(), Fill(), "vs",
          Styled(kTitle).Size(28).In(kNight));

    RectTransform& bar = Row(body, Along(Anchor::kBottom, kControlHeight, 24), 12);
    bar.Owner().Get<Layout>()->padding = Insets::Sides(kMargin);
    ClickOnCancel(Button(bar, "Back", Sized(170, 0), {"Back", "left"}, [&panel] { panel.BackToMenu(); }));
    Button(bar, "Watch Ad", Sized(220, 0), {"Watch ad", "video"}, UpcomingMatchPanel::myNextAds);
    Group(bar, "Gap");
    auto& start = Button(bar, "Start Match", Sized(260, 0), {"Kick off", "play", Emphasis::Primary},
                         [&panel] { panel.StartMatch(); });
    MakeNavigable(panel, kSnapLayer, start.Owner());
}

}  // namespace korvel::content
