/*
 * Builds the home page: the logo, a chip with the user's name and flag, a row of cards for the
 * modes of play, and a bar of buttons. The friendly card and the tournament cards share one frame
 * from AddModeCard, and each then fills the status strip that it gets back. Texts and flags made
 * blank here are handed out by reference in the HomePage, to be filled later. The press handlers
 * hold references to the menus' components, so those must outlive the page.
 */
#include "content/frontend/menu_parts.h"
#include "engine/core/time.h"
#include "frontend/home/my_home.h"
#include "frontend/tournaments/tournament_screen.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::content::menu {
namespace {

// Its width also sets the bottom bar's, so that the ends of the two line up.
constexpr Vec2 kCardRow{1216, 400};
constexpr float kFriendlyWidth = 376;
/// The strip at the foot of a card that says how its mode stands.
constexpr float kStatusHeight = 64;

/// Rises and sinks a little, so that the screen is never quite still.
class Hover : public UiComponent {
    // The motion swings around the place that the object has at this moment, so it must be placed
    // before Hover is added.
    void OnCreate() override { rest_ = GetRect().anchoredPosition; }
    void OnPreDraw() override {
        // Worked out from the resting place each time rather than added up, so it can't drift: at
        // most 6 up or down, about every 4.5 seconds. Anything else that writes y or the rotation
        // is overwritten before the next draw.
        GetRect().anchoredPosition.y = rest_.y + 6.0f * std::sin(Time::UnscaledNow() * 1.4f);
        GetRect().rotation = 7.0f * std::sin(Time::UnscaledNow() * 0.6f);
    }

    Vec2 rest_{0.0f};
};

// The parts of a card that differ between modes; the status strip is still empty.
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

    Rays(card, Along(anchor::kTop, 280), Rgb(0xFFFFFF, 0.55f));
    Image& picture = Picture(card, At(anchor::kBottom, {0, 132}, {206, 258}), look.picture);
    Label(card, At(anchor::kBottomLeft, {22, 108}, {220, 20}), look.kicker,
          Styled(kCaption).Size(15).Left().In(kAccent));
    // The label is stretched along the card's edge, so its width is given as a difference: 40 less
    // than the card's.
    Label(card, Along(anchor::kBottom, 40, 70), look.title, Styled(kTitle).Size(30).Left()).GetRect().sizeDelta.x = -40;
    Box(card, Along(anchor::kBottom, 1, kStatusHeight), kLine);
    // Both anchors lie on the bottom edge, which alone gives no height; the top inset of -64
    // raises the strip's upper side to the line drawn above.
    return {card, picture, Group(card, "Status", Between({0, 0}, {1, 0}, {20, -kStatusHeight, 20, 0}))};
}

// Returns the object, so that a tournament's card can swap the invitation for its summary.
Object& AddInvitation(RectTransform& status, std::string text) {
    RectTransform& invitation = Group(status, "Invitation");
    Label(invitation, Fill({.right = 48}), std::move(text), Styled(kBody).Size(20).Left().In(kMuted));
    // A radius of 19 is half of 38, which makes the box a disc. The text's right inset of 48 keeps
    // it 10 clear.
    RectTransform& disc = Box(invitation, At(anchor::kRight, {0, 0}, {38, 38}), kAccent, 19).GetRect();
    Symbol(disc, Sized(20, 20), "play", kNight);
    return invitation.Owner();
}

// The text starts at 34, which is 7 past the flag's 27. Lines at 13 and -13 are 26 apart, so two
// texts 22 high don't touch.
TeamSlot AddSummaryLine(RectTransform& summary, float y) {
    return {Label(summary, At(anchor::kLeft, {34, y}, {106, 22}), "", Styled(kBody).Size(17).Left()),
            Picture(summary, At(anchor::kLeft, {0, y}, {27, 21}))};
}

std::optional<TournamentScreen::Card> AddTournamentCard(RectTransform& row, TournamentScreen& screen) {
    const ModeCard card = AddModeCard(row, screen.tournament.Rules().keys.mode, 0);
    Object& invitation = AddInvitation(card.status, "16 teams, one trophy");
    MakeClickable(card.rect, [&screen] { screen.EnterPress(); });
    // The card can already be pressed here; without a round summary it simply keeps its invitation
    // for good.
    if (!screen.tournament.Rules().hasRoundSummary) return std::nullopt;

    RectTransform& summary = Group(card.status, "Summary");
    RectTransform& tag = Slab(summary, At(anchor::kRight, {2, 0}, {84, 26}), kAccent).GetRect();
    return TournamentScreen::Card{
        {summary.Owner(), Label(tag, Fill(Insets::Sides(2)), "", Styled(kHeading).Size(16).In(kNight).AsWritten()),
         AddSummaryLine(summary, 13), AddSummaryLine(summary, -13)},
        invitation};
}

ui::InteractiveUIElement& AddFriendlyCard(RectTransform& row, MainMenuPanel& panel) {
    const ModeCard card = AddModeCard(row, GameMode::Friendly, kFriendlyWidth);
    // Replaces the place that AddModeCard chose, and must come before Hover, which remembers it.
    card.picture.GetRect().Place(anchor::kCenter, {0, 64}, Vec2(226));
    card.picture.Owner().Add<Hover>();
    AddInvitation(card.status, "Pick two nations and play");
    return MakeClickable(card.rect, [&panel] {
        MyHome::Playnextaudio();
        panel.FriendlyPress();
    });
}

// Name and flag stay blank here; the Identity lets the caller fill them.
Identity AddProfileChip(RectTransform& page, Profile& profile) {
    RectTransform& chip = Card(page, At(anchor::kTopLeft, {kMargin, -18}, {264, kControlHeight}));
    chip.Owner().SetName("Open Profile");
    Image& flag = Picture(chip, At(anchor::kLeft, {12, 0}, {56, 42}));
    flag.radius = 4;
    Label(chip, Fill({82, 8, 12, 36}), "Manager", Styled(kCaption).Size(13).Left().In(kAccent));
    Text& name = Label(chip, Fill({82, 26, 12, 6}), "", Styled(kBody).Size(25).Left());
    MakeClickable(chip, [&profile] { profile.PressNamebtn(); });
    return {name, flag};
}

void AddBottomBar(RectTransform& page, MyHome& home) {
    RectTransform& bar = Row(page, At(anchor::kBottom, {0, 24}, {kCardRow.x, kControlHeight}), 12);
    Button(bar, "Open Settings", Sized(200, 0), {"Settings", "settings"}, [&home] { home.SettingPress(); });
    Button(bar, "Open Exit", Sized(164, 0), {"Exit", "power"}, [&home] { home.ExitPress(); });
    // The buttons' widths and five spaces of 12 take 1032 of the bar's 1216, which leaves 184 to
    // part the first two buttons from the last three.
    Group(bar, "Gap", Sized(0, 0));
    Button(bar, "Rate Us", Sized(184, 0), {"Rate us", "star"}, MyHome::RateUsPress);
    Button(bar, "More Games", Sized(240, 0), {"More games", "apps"}, MyHome::MoreGamePress);
    Button(bar, "Privacy", Sized(184, 0), {"Privacy", "lock"}, MyHome::PrivacyPress);
}

}  // namespace

HomePage BuildHomePage(const Menus& menus) {
    RectTransform& page = Overlay(menus.pages, "Home Page", depth::kPage);
    // An overlay starts hidden, and this is the page that has to be up first.
    page.Owner().SetActive(true);
    Scrim(page, 0.1f).Owner().Get<Image>()->gradientTo = WithAlpha(kNight, 0.7f);

    Picture(page, At(anchor::kCenter, {0, 256}, {544, 170}), "Pictures/Menu/Logo.png");
    HomePage home{page.Owner(), AddProfileChip(page, menus.profile), {}};
    RectTransform& cards = Row(page, At(anchor::kCenter, {0, -54}, kCardRow), 16);
    StartCursorOn(page.Owner(), AddFriendlyCard(cards, menus.panel));
    // A card without a summary still adds its nullopt, so that an index means the same tournament
    // here as in `Menus::tournaments`.
    for (TournamentScreen& screen : menus.tournaments) home.tournamentCards.push_back(AddTournamentCard(cards, screen));
    AddBottomBar(page, menus.home);
    return home;
}

}  // namespace korvel::content::menu
