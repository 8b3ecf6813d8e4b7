/*
 * Builds two menus of the match UI, the full-time statistics and the pause menu, each as a panel
 * on a canvas that the caller supplies. The widgets are made first and then handed to the panel in
 * a single Wire call; the builders return references or small groups of them for that purpose.
 * Parts that exist for both sides are laid out once for the home side and mirrored for the away
 * side. Each menu also reaches into the pop-ups: one dismisses the information board, the other
 * fades the whole group.
 */
#include "content/screens/match_parts.h"
#include "presentation/match_panels/match_pause_panel.h"
#include "presentation/match_panels/match_statistics.h"
#include "presentation/overlays/scoreboards.h"

namespace korvel::content {
namespace {

using namespace theme;
using namespace presentation;

// The line-up page is on layer 1, so the three match menus have separate layers, with the pause
// menu highest among them.
constexpr int kStatisticsSnapLayer = 2;
constexpr int kPauseSnapLayer = 3;

/// By `FinalStatistic`.
constexpr std::array<const char*, kEnumCount<FinalStatistic>> kHeadings{"Possession",    "Passes",   "Passes completed",
                                                                        "Pass accuracy", "Attempts", "On target",
                                                                        "Distance",      "Corners",  "Balls won"};

/// A bar that grows from the middle of the screen toward the side's edge.
ui::ImageFiller& OutwardMeter(RectTransform& parent, Side side, const Spot& spot) {
    // Mirroring moves the bar but does not change which way it fills, so the direction is chosen
    // separately. The home bar lies left of the middle and fills to the left, the away bar to the
    // right.
    ui::ImageFiller& meter = Meter(parent, side.Mirror(spot));
    meter.FillerImage().fillDirection = side.IsAway() ? Image::Direction::Right : Image::Direction::Left;
    return meter;
}

// The goals label goes on the shared score plate instead of the side's half of the header, but is
// still wired as one of this side's parts. The half begins 124 from the middle and the 196 wide
// plate reaches 98, which leaves 26 between them.
MatchStatisticsTeam& AddResultTeam(RectTransform& header, RectTransform& score, Side side) {
    RectTransform& half = side.Half(header, 124);
    Image& logo = Picture(half, side.Mirror(At(anchor::kLeft, {28, 0}, {96, 80})));
    Text& name = Label(half, side.Mirror(Fill({140, 18, 0, 46})), "", side.Inward(kTitle).Size(38));
    ui::ImageFiller& meter = OutwardMeter(half, side, At(anchor::kBottomRight, {-42, 28}, {130, 7}));
    Text& overall = Label(half, side.Mirror(At(anchor::kBottomRight, {-2, 19}, {34, 26})), "",
                          side.Inward(kHeading).Size(22).In(kMuted));
    Text& goals = Label(side.Half(score), Fill(Insets::Sides(8)), "", Styled(kHero).Size(72).In(kNight));
    return half.Add<MatchStatisticsTeam>(MatchStatisticsTeam::Parts{meter, overall, logo, name, goals});
}

BothSides<std::reference_wrapper<MatchStatisticsTeam>> AddResult(RectTransform& card) {
    RectTransform& header = Group(card, "Result", Along(anchor::kTop, 116));
    Box(header, Along(anchor::kBottom, 1), kLine);
    RectTransform& score = Slab(header, Sized(196, 84), kAccent).GetRect();
    Slab(score, Sized(18, 7), kNight);
    MatchStatisticsTeam& home = AddResultTeam(header, score, kSides[0]);
    return {home, AddResultTeam(header, score, kSides[1])};
}

// The two stops of the bar's gradient lie just 0.001 apart, so the colour flips instead of
// blending. A share of 0.6 is drawn in the accent colour and one of 0.4 in dull blue; at exactly
// 0.5 both sides stay dull.
MatchStatistics::Cell AddCell(RectTransform& row, Side side) {
    RectTransform& half = side.Half(row, 118);
    ui::ImageFiller& bar = OutwardMeter(half, side, At(anchor::kRight, {0, 0}, {220, 8}));
    // The side with the larger share lights up.
    bar.fillAmountGradient = {{{0.5f, Rgb(0x6F87B8)}, {0.501f, kAccent}}};
    return {Label(half, side.Mirror(Fill({.left = 10, .right = 236})), "", side.Inward(kHeading)), bar};
}

// The statistic's index picks both the heading and the stripe: index 1 is "Passes" and gets a
// fully transparent background, while even indices get a faint white one. The headings must
// therefore keep the order of the enum.
BothSides<MatchStatistics::Cell> AddStatisticRow(RectTransform& table, FinalStatistic statistic) {
    const int index = Index(statistic);
    RectTransform& row = Box(table, Fill(), Rgb(0xFFFFFF, index % 2 == 0 ? 0.04f : 0.0f), 6).GetRect();
    auto& heading = row.Add<MatchStatisticsOptionMember>(
        std::vector<std::reference_wrapper<Text>>{Label(row, Sized(220, 30), "", Styled(kCaption).Size(18))});
    heading.Run(
        heading.SetMember(std::make_shared<MatchStatisticsOption>(MatchStatisticsOption{index, kHeadings[index]})));

    const MatchStatistics::Cell home = AddCell(row, kSides[0]);
    return {home, AddCell(row, kSides[1])};
}

/// A row for each statistic, in their order.
auto AddStatisticRows(RectTransform& table) {
    // The pack is expanded inside braces, which fixes the order of evaluation from left to right.
    // Rows are thus added to the column in the order of the enum, and the array's length follows
    // the enum's count.
    return [&table]<std::size_t... KIndex>(std::index_sequence<KIndex...>) {
        return std::array{AddStatisticRow(table, kEnumValues<FinalStatistic>[KIndex])...};
    }
    (std::make_index_sequence<kEnumCount<FinalStatistic>>{});
}

}  // namespace

void AddMatchStatistics(RectTransform& canvas, BigScorePanel& board) {
    auto& panel = Group(canvas, "Match Statistics").Add<MatchStatistics>();
    // The handler keeps a reference to the board, so the board has to be built before this panel.
    panel.onAppearingEvent.Connect(board, [&board] { board.Disappear(); });
    RectTransform& body = MenuBody(panel);
    Scrim(body, 0.7f);

    // The card ends 84 above the bottom of the stage. The quit button, 68 high, stands in that
    // strip and leaves a gap of 16.
    RectTransform& stage = Group(body, "Stage", At(anchor::kCenter, {0, -28}, {1020, 616}));
    RectTransform& card = Card(stage, Fill({.bottom = 84}));
    Label(Slab(card, At(anchor::kTop, {14, 26}, {196, 36}), kInk).GetRect(), Fill(), "Full time",
          Styled(kTitle).Size(26).In(kNight));
    const BothSides<std::reference_wrapper<MatchStatisticsTeam>> teams = AddResult(card);
    const auto rows = AddStatisticRows(Column(card, Fill({16, 128, 16, 12}), 0));

    auto& quit = Button(stage, "Quit Match", At(anchor::kBottom, {0, 0}, {340, 68}),
                        {"Main menu", "home", Emphasis::Primary}, MatchStatistics::QuitMatch);
    ClickOnCancel(quit);
    // The button starts inactive. Its object goes to the panel as well as to the navigation, since
    // it is not there to be selected from the start.
    quit.Owner().SetActive(false);
    panel.Wire({quit.Owner(), teams, rows});
    MakeNavigable(panel, kStatisticsSnapLayer, quit.Owner());
}

void AddPauseMenu(RectTransform& canvas, CanvasGroup& popUps) {
    auto& panel = Group(canvas, "Pause Menu").Add<MatchPausePanel>();
    RectTransform& body = MenuBody(panel);
    // The two fades must act on the same group: opening takes the pop-ups to 0, and without the
    // fade back to 1 they would stay hidden after the menu closes.
    panel.appearAnimation.animations.push_back(ui::UIAnimation::Fade(popUps, 0.0f, 0.2f));
    panel.disappearAnimation.animations.push_back(ui::UIAnimation::Fade(popUps, 1.0f, 0.2f));
    // Light, so that a change of camera or quality can be judged through it.
    Scrim(body, 0.45f);

    RectTransform& card = Card(body, At(anchor::kCenter, {0, -10}, {600, 476}));
    RectTransform& column = Column(card, Fill(Insets::All(28)), 12);
    Label(column, Sized(0, 62), "Paused", Styled(kHero).Size(52).Aligned({0.5f, 0.7f}));
    auto& resume = Button(column, "Resume", Sized(0, 72), {"Resume", "play", Emphasis::Primary},
                          [&panel] { panel.MygameResume(); });
    const SelectorParts camera = SelectorRow(column, Sized(0, 76), "Camera", "camera");
    const SelectorParts quality = SelectorRow(column, Sized(0, 76), "Quality", "display");
    Group(column, "Gap");
    Button(column, "Leave Match", Sized(0, kControlHeight), {"Leave match", "exit", Emphasis::Danger},
           MatchPausePanel::LeaveMatch);

    // The quality parts come before the camera parts, the reverse of the rows on screen. Both
    // pairs have the same types, so swapping them would still compile.
    panel.Wire({quality.selector, camera.selector, quality.value, camera.value});
    ClickOnCancel(resume);
    MakeNavigable(panel, kPauseSnapLayer, resume.Owner());
}

}  // namespace korvel::content
