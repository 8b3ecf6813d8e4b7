/*
 * Builds the line-up page shown before a match: two mirrored team cards, with a bar of buttons
 * below them. A card consists of a header, a list of squad rows and a kit column, gathered into
 * one TeamVisual; the panel receives both visuals through Wire. Squad rows are a template of their
 * own, which the list refers to by name. The buttons hold a reference to the panel, which
 * therefore has to outlive them, as it does by being their ancestor.
 */
#include "content/screens/match_parts.h"
#include "presentation/match_panels/upcoming_match_panel.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::content {
namespace {

using namespace theme;
using namespace presentation;

constexpr int kSnapLayer = 1;
// The header, the kit column and the squad list are placed from this height. The latter two both
// start at 108 + 14 = 122 from the top of the card, so they stay level when it changes.
constexpr float kHeaderHeight = 108.0f;
constexpr float kKitWidth = 216.0f;

struct Header {
    Image& logo;
    Text& name;
    ui::ImageFiller& meter;
    Text& overall;
};

Header AddHeader(RectTransform& card, Side side) {
    RectTransform& header = Group(card, "Header", Along(anchor::kTop, kHeaderHeight));
    Box(header, Along(anchor::kBottom, 1), kLine);
    Image& logo = Picture(header, side.Mirror(At(anchor::kLeft, {20, 0}, {96, 80})));
    Text& name = Label(header, side.Mirror(Fill({132, 16, 100, 44})), "", side.Outward(kTitle).Size(38).AsWritten());

    ui::ImageFiller& meter = Meter(header, side.Mirror(Fill({134, 74, 104, 25})));
    // This bar fills from the side's own edge toward the middle of the screen, the reverse of the
    // meters on the statistics page. The direction is set by hand because mirroring the spot does
    // not affect it.
    meter.FillerImage().fillDirection = side.IsAway() ? Image::Direction::Left : Image::Direction::Right;

    RectTransform& rating = Group(header, "Rating", side.Mirror(Along(anchor::kRight, 72, 16)));
    Text& overall = Label(rating, Fill({.bottom = 20}), "", Styled(kTitle).Size(50).In(kAccent));
    Label(rating, Fill({.top = 50}), "Rating", Styled(kCaption).Size(15));
    return {logo, name, meter, overall};
}

KitSolver& AddKit(RectTransform& card, Side side, UpcomingMatchPanel& panel) {
    // Both horizontal anchors are on the card's inner edge, so the insets alone make the width:
    // from 216 to 16 short of that edge, which is 200. For the away side the mirror moves the
    // column to the left edge of its card.
    RectTransform& column = Group(card, "Kit", side.Mirror([](RectTransform& rect) {
        rect.Span({1, 0}, {1, 1}, {-kKitWidth, kHeaderHeight + 14, 16, 16});
    }));
    Label(column, Along(anchor::kTop, 30), side.IsAway() ? "Away" : "Home", kCaption);
    // A pool of light, so that a dark kit stands out from the card.
    Box(column, At(anchor::kCenter, {0, 22}, {130, 190}), kClear, 65).shadow = {.blur = 60,
                                                                                .color = Rgb(0x8FB4FF, 0.3f)};
    // The negative insets let the picture reach 16 past the column on both sides, which makes it
    // 232 wide. At the bottom it stops 10 above the kit button.
    KitSolver& kit = column.Add<KitSolver>(
        std::vector<std::reference_wrapper<Image>>{Picture(column, Fill({-16, 30, -16, kControlHeight + 10}))});
    // The side is captured by value, because this parameter is gone by the time the button is
    // pressed.
    Button(column, side.IsAway() ? "Away Kit" : "Home Kit", Along(anchor::kBottom, kControlHeight), {"Kit", "swap"},
           [&panel, side] { panel.SwitchKit(side.id); });
    return kit;
}

TeamVisual& AddTeamCard(RectTransform& half, Side side, UpcomingMatchPanel& panel) {
    RectTransform& card = Card(half, Fill());
    card.Add<ui::UIAnimations>(side.IsAway() ? ui::UIAnimations::SlideFrom::Right : ui::UIAnimations::SlideFrom::Left);
    const Header header = AddHeader(card, side);
    KitSolver& kit = AddKit(card, side, panel);

    // The list stops 232 short of the card's inner edge. The kit column begins at 216, so 16 is
    // left between them, just what the wider kit picture takes up.
    RectTransform& list = Column(card, side.Mirror(Fill({16, kHeaderHeight + 14, kKitWidth + 16, 16})), 3);
    auto& squad = list.Add<TeamSquadPresentation>(kSquadRowTemplate, list);
    return card.Add<TeamVisual>(TeamVisual::Parts{kit, header.logo, header.name, header.overall, header.meter, squad});
}

}  // namespace

void BuildSquadRow(Object& root) {
    RectTransform& rect = root.Add<RectTransform>();
    rect.Add<Image>(Rgb(0xFFFFFF, 0.045f)).radius = 5;

    auto& position =
        root.Add<ui::SquadPosition>(Label(rect, Along(anchor::kLeft, 44, 10), "", Styled(kCaption).Left().Size(16)));
    // The position ends at 54 and the name starts at 58. On the right the rating box takes up 45
    // and the name stops at 52, so a long name has 7 to spare.
    Text& name = Label(rect, Fill({.left = 58, .right = 52}), "", Styled(kBody).Left().Size(20));
    Image& outline = Box(rect, At(anchor::kRight, {-3, 0}, {42, 25}), WithAlpha(kNight, 0.6f), 5);
    Text& overall = Label(outline.GetRect(), Fill(), "", Styled(kHeading).Size(18));
    auto& row =
        root.Add<TeamPresentationSquadPlayer>(TeamPresentationSquadPlayer::Parts{position, name, overall, outline});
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

    RectTransform& cards = Group(body, "Cards", At(anchor::kCenter, {0, 4}, {1216, 512}));
    // A half starts 42 from the middle, which leaves 84 between the cards. The "vs" plate is 62
    // wide and fits there with 11 on either side.
    TeamVisual& home = AddTeamCard(kSides[0].Half(cards, 42), kSides[0], panel);
    panel.Wire({home, AddTeamCard(kSides[1].Half(cards, 42), kSides[1], panel)});
    Label(Slab(cards, At(anchor::kTop, {0, -32}, {62, 44}), kAccent).GetRect(), Fill(), "vs",
          Styled(kTitle).Size(28).In(kNight));

    RectTransform& bar = Row(body, Along(anchor::kBottom, kControlHeight, 24), 12);
    // Row has to have added the Layout already, for the pointer is used without a check. The
    // padding keeps the outer buttons off the edges of the screen.
    bar.Owner().Get<Layout>()->padding = Insets::Sides(kMargin);
    ClickOnCancel(Button(bar, "Back", Sized(170, 0), {"Back", "left"}, [&panel] { panel.BackToMenu(); }));
    Button(bar, "Watch Ad", Sized(220, 0), {"Watch ad", "video"}, UpcomingMatchPanel::MyNextAds);
    // An empty group sets the kick-off button apart from the two lesser ones at the left.
    Group(bar, "Gap");
    auto& start = Button(bar, "Start Match", Sized(260, 0), {"Kick off", "play", Emphasis::Primary},
                         [&panel] { panel.StartMatch(); });
    MakeNavigable(panel, kSnapLayer, start.Owner());
}

}  // namespace korvel::content
