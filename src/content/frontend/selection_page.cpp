/*
 * Builds the page where teams are picked before a match. It has two pickers that serve all modes,
 * and a "dressing" for each mode with the title and decorations that belong to it alone. The panel
 * receives the page, the dressings and both pickers, and decides what is shown. The dressings are
 * laid out around the places where the pickers are expected, so sizes and offsets must change
 * together.
 */
#include "content/frontend/menu_parts.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::content::menu {
namespace {

constexpr Vec2 kPickerSize{440, 430};
/// From the middle of the page up to the middle of the pickers.
constexpr float kPickerLift = 4;

// Both pickers are made in the middle of the page. A tournament's tag expects one there, while a
// friendly's tags expect them at kPickerOffset to either side.
TeamSelectionTeam& AddPicker(RectTransform& page, std::string name) {
    RectTransform& card = Card(page, At(anchor::kCenter, {0, kPickerLift}, kPickerSize));
    card.Owner().SetName(std::move(name));

    Rays(card, At(anchor::kTop, {0, -2}, Vec2(320)), Rgb(0x5C8CFF, 0.5f));
    RectTransform& carousel = Group(card, "Carousel", At(anchor::kTop, {0, -52}, {kPickerSize.x - 40, 220}));
    Image& logo = Picture(carousel, Sized(220, 220));
    ui::Selector& selector = AddArrows(carousel);
    Text& teamName = Label(card, At(anchor::kTop, {0, -280}, {kPickerSize.x - 40, 56}), "", kTitle);

    RectTransform& strength = Group(card, "Strength", At(anchor::kBottom, {0, 26}, {kPickerSize.x - 64, 50}));
    Label(strength, Along(anchor::kTop, 24), "Team rating", Styled(kCaption).Left());
    // The insets leave a bar 12 high (50 - 32 - 6) that ends 6 short of the rating, which is 70
    // wide.
    ui::ImageFiller& meter = Meter(strength, Fill({.top = 32, .right = 76, .bottom = 6}));
    Text& overall = Label(strength, Along(anchor::kRight, 70), "", Styled(kHero).Size(52).Right().In(kAccent));
    return card.Add<TeamSelectionTeam>(TeamSelectionTeam::Parts{selector, teamName, overall, logo, meter});
}

/// A label on the top edge of the picker that stands at `x`.
void AddPickerTag(RectTransform& dressing, float x, std::string text) {
    // The card's top edge is at 4 + 430 / 2 = 219, the tag's middle, so half of its 34 stands
    // above the edge.
    Image& tag = Slab(dressing, At(anchor::kCenter, {x, kPickerLift + kPickerSize.y / 2}, {150, 34}), kAccent);
    Label(tag.GetRect(), Fill(), std::move(text), Styled(kHeading).Size(20).In(kNight));
}

void DressFriendly(RectTransform& dressing) {
    AddPickerTag(dressing, -MainMenuPanel::kPickerOffset, "Home");
    AddPickerTag(dressing, MainMenuPanel::kPickerOffset, "Away");
    Label(dressing, At(anchor::kCenter, {0, kPickerLift}, {120, 80}), "VS", Styled(kHero).In(kAccent));
}

void DressTournament(RectTransform& dressing, const ModeLook& look) {
    AddPickerTag(dressing, 0, "Your team");
    // Made before the picture so as to shine behind it; the mode's colour is taken 30% of the way
    // to white.
    Rays(dressing, At(anchor::kCenter, {-420, 30}, Vec2(400)), Lerp(look.color, kWhite, 0.3f));
    // Reaches from -572 to -268, which clears the centred picker's edge at -220 by 48.
    Picture(dressing, At(anchor::kCenter, {-420, kPickerLift}, {304, 380}), look.picture);

    RectTransform& road = Column(dressing, At(anchor::kCenter, {420, kPickerLift}, {260, 340}), 12, anchor::kCenter);
    Label(road, Sized(0, 28), "Four wins to the trophy", Styled(kCaption).Left().In(kAccent));
    // The final is included, so kRoundNames needs an entry for each index up to kFinalRound. Four
    // steps of 56, the heading of 28 and four spaces of 12 take 300 of the column's 340.
    for (int round = 0; round <= prefs::kFinalRound; ++round) {
        RectTransform& step = Box(road, Sized(0, 56), WithAlpha(kSurface, 0.85f), kRadius).GetRect();
        Label(step, Along(anchor::kLeft, 56), std::to_string(round + 1), Styled(kTitle).Size(30).In(kAccent));
        Label(step, Fill({.left = 56}), kRoundNames[round], Styled(kHeading).Size(22).Left());
    }
}

/// What the page shows in that mode only.
Object& AddDressing(RectTransform& page, GameMode mode) {
    const ModeLook& look = LookOf(mode);
    RectTransform& dressing = Group(page, "Dressing");
    const bool isFriendly = mode == GameMode::Friendly;
    ScreenTitle(dressing, isFriendly ? "Pick the teams" : "Pick your team", look.title);
    isFriendly ? DressFriendly(dressing) : DressTournament(dressing, look);
    return dressing.Owner();
}

}  // namespace

MainMenuPanel::SelectionPage BuildSelectionPage(const Menus& menus) {
    MainMenuPanel& panel = menus.panel;
    RectTransform& page = SubPage(menus, "Team Selection");
    // The pickers come before the dressings, so that the tags are drawn over the cards' edges.
    TeamSelectionTeam& homeTeam = AddPicker(page, "Home Picker");
    TeamSelectionTeam& awayTeam = AddPicker(page, "Away Picker");
    // Stops the build when a mode is added, until the list below gets a dressing for it.
    static_assert(kEnumCount<GameMode> == 4);
    const std::array<std::reference_wrapper<Object>, kEnumCount<GameMode>> dressings{
        AddDressing(page, GameMode::Friendly), AddDressing(page, GameMode::International),
        AddDressing(page, GameMode::European), AddDressing(page, GameMode::Club)};
    ForwardButton(page, "Play", "play", [&panel] { panel.Play(); });
    return {page.Owner(), dressings, homeTeam, awayTeam};
}

}  // namespace korvel::content::menu
