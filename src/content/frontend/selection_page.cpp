#include "content/frontend/menu_parts.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::content::menu {
namespace {

constexpr Vec2 kPickerSize{440, 430};
/// From the middle of the page up to the middle of the pickers.
constexpr float kPickerLift = 4;

TeamSelectionTeam& AddPicker(RectTransform& page, std::string name) {
    RectTransform& card = Card(page, At(Anchor::kCenter, {0, kPickerLift}, kPickerSize));
    card.Owner().SetName(std::move(name));
    auto& picker = card.Add<TeamSelectionTeam>();

    Rays(card, At(Anchor::kTop, {0, -2}, Vec2(320)), Rgb(0x5C8CFF, 0.5f));
    RectTransform& carousel = Group(card, "Carousel", At(Anchor::kTop, {0, -52}, {kPickerSize.x - 40, 220}));
    picker.teamLogoImage = &Picture(carousel, Sized(220, 220));
    picker.selector = &AddArrows(carousel);
    picker.teamNameText = &Label(card, At(Anchor::kTop, {0, -280}, {kPickerSize.x - 40, 56}), "", kTitle);

    RectTransform& strength = Group(card, "Strength", At(Anchor::kBottom, {0, 26}, {kPickerSize.x - 64, 50}));
    Label(strength, Along(Anchor::kTop, 24), "Team rating", Styled(kCaption).Left());
    picker.overallFiller = &Meter(strength, Fill({.top = 32, .right = 76, .bottom = 6}));
    picker.overallText = &Label(strength, Along(Anchor::kRight, 70), "", Styled(kHero).Size(52).Right().In(kAccent));
    return picker;
}

/// A label on the top edge of the picker that stands at `x`.
void AddPickerTag(RectTransform& dressing, float x, std::string text) {
    Image& tag = Slab(dressing, At(Anchor::kCenter, {x, kPickerLift + kPickerSize.y / 2}, {150, 34}), kAccent);
    Label(tag.GetRect(), Fill(), std::move(text), Styled(kHeading).Size(20).In(kNight));
}

void DressFriendly(RectTransform& dressing) {
    AddPickerTag(dressing, -MainMenuPanel::kPickerOffset, "Home");
    AddPickerTag(dressing, MainMenuPanel::kPickerOffset, "Away");
    Label(dressing, At(Anchor::kCenter, {0, kPickerLift}, {120, 80}), "VS", Styled(kHero).In(kAccent));
}

void DressTournament(RectTransform& dressing, const ModeLook& look) {
    AddPickerTag(dressing, 0, "Your team");
    Rays(dressing, At(Anchor::kCenter, {-420, 30}, Vec2(400)), Lerp(look.color, kWhite, 0.3f));
    Picture(dressing, At(Anchor::kCenter, {-420, kPickerLift}, {304, 380}), look.picture);

    RectTransform& road = Column(dressing, At(Anchor::kCenter, {420, kPickerLift}, {260, 340}), 12, Anchor::kCenter);
    Label(road, Sized(0, 28), "Four wins to the trophy", Styled(kCaption).Left().In(kAccent));
    for (int round = 0; round <= Prefs::kFinalRound; ++round) {
        RectTransform& step = Box(road, Sized(0, 56), WithAlpha(kSurface, 0.85f), kRadius).GetRect();
        Label(step, Along(Anchor::kLeft, 56), std::to_string(round + 1), Styled(kTitle).Size(30).In(kAccent));
        Label(step, Fill({.left = 56}), kRoundNames[round], Styled(kHeading).Size(22).Left());
    }
}

}  // namespace

void BuildSelectionPage(const Menus& menus) {
    MainMenuPanel& panel = menus.panel;
    RectTransform& page = SubPage(menus, "Team Selection");
    panel.selectionPage = &page.Owner();
    panel.homeTeam = &AddPicker(page, "Home Picker");
    panel.awayTeam = &AddPicker(page, "Away Picker");

    for (const GameMode mode : kEnumValues<GameMode>) {
        const ModeLook& look = LookOf(mode);
        RectTransform& dressing = Group(page, "Dressing");
        panel.modeDressings[Index(mode)] = &dressing.Owner();
        const bool isFriendly = mode == GameMode::Friendly;
        ScreenTitle(dressing, isFriendly ? "Pick the teams" : "Pick your team", look.title);
        isFriendly ? DressFriendly(dressing) : DressTournament(dressing, look);
    }
    ForwardButton(page, "Play", "play", [&panel] { panel.Play(); });
}

}  // namespace korvel::content::menu
