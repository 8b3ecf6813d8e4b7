#include "content/frontend/menu_parts.h"
#include "engine/core/time.h"
#include "frontend/home/my_home.h"
#include "frontend/tournaments/tournament_screen.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::content::menu {
namespace {

constexpr Vec2 kCardRow{1216, 400};
constexpr float kFriendlyWidth = 376;
/// The strip at the foot of a card that says how its mode stands.
constexpr float kStatusHeight = 64;

/// Rises and sinks a little, so that the screen is never quite still.
class Hover : public UiComponent {
    void OnCreate() override { rest_ = GetRect().anchoredPosition; }
    void OnPreDraw() override {
        GetRect().anchoredPosition.y = rest_.y + 6.0f * std::sin(Time::UnscaledNow() * 1.4f);
        GetRect().rotation = 7.0f * std::sin(Time::UnscaledNow() * 0.6f);
    }

    Vec2 rest_{0.0f};
};

struct ModeCard {
    RectTransform& rect;
    Image& picture;
    RectTransform& status;
};

ModeCard AddModeCard(RectTransform& row, GameMode mode, float width) {
    const ModeLook& look = LookOf(mode);
    RectTransform& card = Card(row, Sized(width, 0));
    card.Owner().SetName(look.name);
    Image& face = *card.Owner().Get<Image>();
    face.color = look.color;
    face.border = {1, Rgb(0xFFFFFF, 0.22f)};

    Rays(card, Along(Anchor::kTop, 280), Rgb(0xFFFFFF, 0.55f));
    Image& picture = Picture(card, At(Anchor::kBottom, {0, 132}, {206, 258}), look.picture);
    Label(card, At(Anchor::kBottomLeft, {22, 108}, {220, 20}), look.kicker,
          Styled(kCaption).Size(15).Left().In(kAccent));
    Label(card, Along(Anchor::kBottom, 40, 70), look.title, Styled(kTitle).Size(30).Left()).GetRect().sizeDelta.x = -40;
    Box(card, Along(Anchor::kBottom, 1, kStatusHeight), kLine);
    return {card, picture, Group(card, "Status", Between({0, 0}, {1, 0}, {20, -kStatusHeight, 20, 0}))};
}

Object& AddInvitation(RectTransform& status, std::string text) {
    RectTransform& invitation = Group(status, "Invitation");
    Label(invitation, Fill({.right = 48}), std::move(text), Styled(kBody).Size(20).Left().In(kMuted));
    RectTransform& disc = Box(invitation, At(Anchor::kRight, {0, 0}, {38, 38}), kAccent, 19).GetRect();
    Symbol(disc, Sized(20, 20), "play", kNight);
    return invitation.Owner();
}

TeamSlot AddSummaryLine(RectTransform& summary, float y) {
    return {&Label(summary, At(Anchor::kLeft, {34, y}, {106, 22}), "", Styled(kBody).Size(17).Left()),
            &Picture(summary, At(Anchor::kLeft, {0, y}, {27, 21}))};
}

void AddTournamentCard(RectTransform& row, TournamentScreen& screen) {
    const ModeCard card = AddModeCard(row, screen.tournament.Rules().keys.mode, 0);
    Object& invitation = AddInvitation(card.status, "16 teams, one trophy");
    MakeClickable(card.rect, [&screen] { screen.EnterPress(); });
    if (!screen.tournament.Rules().hasRoundSummary) return;

    screen.TourplayBtn = &invitation;
    RectTransform& summary = Group(card.status, "Summary");
    RectTransform& tag = Slab(summary, At(Anchor::kRight, {2, 0}, {84, 26}), kAccent).GetRect();
    screen.summary = {&summary.Owner(),
                      &Label(tag, Fill(Insets::Sides(2)), "", Styled(kHeading).Size(16).In(kNight).AsWritten()),
                      AddSummaryLine(summary, 13), AddSummaryLine(summary, -13)};
}

ui::InteractiveUIElement& AddFriendlyCard(RectTransform& row, MainMenuPanel& panel) {
    const ModeCard card = AddModeCard(row, GameMode::Friendly, kFriendlyWidth);
    card.picture.GetRect().Place(Anchor::kCenter, {0, 64}, Vec2(226));
    card.picture.Owner().Add<Hover>();
    AddInvitation(card.status, "Pick two nations and play");
    return MakeClickable(card.rect, [&panel] {
        MyHome::playnextaudio();
        panel.FriendlyPress();
    });
}

void AddProfileChip(RectTransform& page, Profile& profile) {
    RectTransform& chip = Card(page, At(Anchor::kTopLeft, {kMargin, -18}, {264, kControlHeight}));
    chip.Owner().SetName("Open Profile");
    Image& flag = Picture(chip, At(Anchor::kLeft, {12, 0}, {56, 42}));
    flag.radius = 4;
    profile.flagImages.push_back(&flag);
    Label(chip, Fill({82, 8, 12, 36}), "Manager", Styled(kCaption).Size(13).Left().In(kAccent));
    profile.nameLabels.push_back(&Label(chip, Fill({82, 26, 12, 6}), "", Styled(kBody).Size(25).Left()));
    MakeClickable(chip, [&profile] { profile.PressNamebtn(); });
}

void AddBottomBar(RectTransform& page, MyHome& home) {
    RectTransform& bar = Row(page, At(Anchor::kBottom, {0, 24}, {kCardRow.x, kControlHeight}), 12);
    Button(bar, "Open Settings", Sized(200, 0), {"Settings", "settings"}, [&home] { home.SettingPress(); });
    Button(bar, "Open Exit", Sized(164, 0), {"Exit", "power"}, [&home] { home.ExitPress(); });
    Group(bar, "Gap", Sized(0, 0));
    Button(bar, "Rate Us", Sized(184, 0), {"Rate us", "star"}, MyHome::RateUsPress);
    Button(bar, "More Games", Sized(240, 0), {"More games", "apps"}, MyHome::MoreGamePress);
    Button(bar, "Privacy", Sized(184, 0), {"Privacy", "lock"}, MyHome::PrivacyPress);
}

}  // namespace

void BuildHomePage(const Menus& menus) {
    RectTransform& page = Overlay(menus.pages, "Home Page", Depth::kPage);
    page.Owner().SetActive(true);
    menus.home.homePanel = &page.Owner();
    Scrim(page, 0.1f).Owner().Get<Image>()->gradientTo = WithAlpha(kNight, 0.7f);

    Picture(page, At(Anchor::kCenter, {0, 256}, {544, 170}), "Pictures/Menu/Logo.png");
    AddProfileChip(page, menus.profile);
    RectTransform& cards = Row(page, At(Anchor::kCenter, {0, -54}, kCardRow), 16);
    StartCursorOn(page.Owner(), AddFriendlyCard(cards, menus.panel));
    for (TournamentScreen* screen : menus.panel.tournaments) AddTournamentCard(cards, *screen);
    AddBottomBar(page, menus.home);
}

}  // namespace korvel::content::menu
