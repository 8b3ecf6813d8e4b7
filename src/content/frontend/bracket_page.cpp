/*
 * Builds the page that shows a cup as a tree of slots, and keeps its colours in step with the
 * tournament. `BuildBracketPage` lays out the page, and `AddSlots` makes a box for each place of
 * each round together with the lines to the place its winner takes. Everything hangs on one
 * numbering: the winner of place p goes to place p / 2 of the next round, and the user is at place
 * 0. The texts and crests go back to the screen in the returned `Bracket`, while `BracketMarks`
 * holds the boxes and lines and recolours them each time the screen signals a repaint.
 */
#include "content/frontend/menu_parts.h"
#include "engine/core/log.h"
#include "frontend/tournaments/tournament_screen.h"
#include "ui/widgets/interactive_element.h"

// The bracket runs in from both sides to the final in the middle. Its origin is the middle of the final.
namespace korvel::content::menu {
namespace {

using prefs::kFinalRound;
using prefs::kTournamentWon;

constexpr Vec2 kSlotSize{144, 42};
// Centred 58 to either side of the middle, two boxes 108 wide leave a gap of 8 between them.
constexpr Vec2 kFinalistSize{108, 96};
constexpr Vec2 kChampionSize{232, 60};
/// How far from the middle each round's column stands.
constexpr float kColumns[] = {536, 372, 208, 58};
constexpr float kRowPitch = 58;
constexpr float kChampionY = -130;
constexpr float kLineWidth = 2;

constexpr Color kLineColor = Rgb(0x4A5F8C);
constexpr Color kGold = Rgb(0xFFD25E);

Vec2 SlotSize(int round) {
    return round < kFinalRound ? kSlotSize : round == kFinalRound ? kFinalistSize : kChampionSize;
}

// The first half of a round's places stands on the left, the rest on the right, each half counted
// from the top. The row pitch doubles with each round, which puts a slot midway between the two
// that feed it. With eight places a side in round 0, places 0 and 1 stand at 203 and 145; place 0
// of round 1, one of four, stands at 1.5 * 116 = 174.
Vec2 SlotCenter(int round, int place) {
    // The champion belongs to no side and no column, so this has to come before the places are
    // split in two.
    if (round == kTournamentWon) return {0, kChampionY};
    const int placesPerSide = Tournament::PlacesIn(round) / 2;
    const float side = place < placesPerSide ? -1.0f : 1.0f;
    const float rowsFromMiddle = static_cast<float>(placesPerSide - 1) / 2 - static_cast<float>(place % placesPerSide);
    return {side * kColumns[round], rowsFromMiddle * kRowPitch * static_cast<float>(1 << round)};
}

/// Marks the user's path and dims the teams that are out.
class BracketMarks : public Component {
public:
    struct Place {
        int round;
        int place;
        Image& box;
        CanvasGroup& contents;
        /// From this place to the one that its winner takes.
        std::vector<Image*> lines;
    };

    struct Parts {
        std::vector<Place> places;
        Object& glory;
        Text& fixture;
    };

    // Keeps a reference to the tournament, which must outlive this component.
    BracketMarks(const Tournament& tournament, Parts parts) : tournament_(tournament), parts_(std::move(parts)) {}

    void Show() {
        for (const Place& place : parts_.places) Mark(place);
        parts_.glory.SetActive(tournament_.IsWon());
        const std::string& user = TeamWithId(tournament_.UserTeam()).teamName;
        // The opponent is asked for only while the cup is not yet won, because `value()` throws
        // when there is none.
        parts_.fixture.text = tournament_.IsWon() ? fmt::format("{} are the champions!", user)
                                                  : fmt::format("{}: {} v {}", kRoundNames[tournament_.Round()], user,
                                                                TeamWithId(tournament_.Opponent().value()).teamName);
    }

private:
    void Mark(const Place& place) const {
        const std::optional<int> team = tournament_.TeamAt(place.round, place.place);
        const bool isDecided = place.round < tournament_.Round();
        // A team is out when its round is over and someone else holds the next place. Testing
        // `isDecided` first keeps the lookup from going past the tournament's current round.
        const bool isOut = isDecided && tournament_.TeamAt(place.round + 1, place.place / 2) != team;
        // Since 0 / 2 is 0, the user's path runs through place 0 of every round, and his opponent
        // is at place 1.
        const bool isUser = team && place.place == 0;
        const bool isNextOpponent = place.round == tournament_.Round() && place.place == 1;

        place.contents.alpha = isOut || !team ? 0.4f : 1.0f;
        place.box.color = isUser ? Rgb(0x2F4A26) : team && !isOut ? kRaised : kSurface;
        place.box.border = isUser           ? Image::Border{2, kAccent}
                           : isNextOpponent ? Image::Border{2, kInk}
                                            : Image::Border{1, kLine};
        for (Image* line : place.lines) line->color = isUser && isDecided ? kAccent : kLineColor;
    }

    const Tournament& tournament_;
    Parts parts_;
};

/// Level and upright lines through the points.
std::vector<Image*> AddPath(RectTransform& parent, std::initializer_list<Vec2> points) {
    // Each box is longer than its stretch by the line width, so that neighbours overlap and fill
    // the corner. From (0, 0) to (10, 0) it is 12 by 2 around (5, 0). The points need to differ in
    // one coordinate at a time, or the box becomes a filled rectangle, and the list must not be
    // empty.
    std::vector<Image*> lines;
    for (const Vec2* to = points.begin() + 1; to != points.end(); ++to) {
        const Vec2 from = to[-1];
        lines.push_back(
            &Box(parent, At(anchor::kCenter, (from + *to) / 2.0f, glm::abs(*to - from) + kLineWidth), kLineColor));
    }
    return lines;
}

std::vector<Image*> AddLinesOnward(RectTransform& parent, int round, int place) {
    if (round == kTournamentWon) return {};
    const Vec2 from = SlotCenter(round, place);
    const Vec2 to = SlotCenter(round + 1, place / 2);
    if (round == kFinalRound) {
        // Halfway between the finalists' lower edge and the champion's upper one: (-48 - 100) / 2
        // = -74.
        const float y = (from.y - kFinalistSize.y / 2 + to.y + kChampionSize.y / 2) / 2;
        return AddPath(parent, {from, {from.x, y}, {to.x, y}, to});
    }
    // The upright stretch stands 10 past the slot's inner edge; `copysign` turns that towards the
    // middle on both sides. From -536 it is at -454, the middle of the gap to the next column.
    const float x = from.x - std::copysign(kSlotSize.x / 2 + 10, from.x);
    return AddPath(parent, {from, {x, from.y}, {x, to.y}, to});
}

/// A phone sets the names larger (`Canvas::LeastTextSize`), and there the crest shrinks to leave the longest of them
/// room beside it.
class RoomForTheName : public UiComponent {
public:
    RoomForTheName(RectTransform& crest, RectTransform& name, float scale)
        : crest_(crest), name_(name), scale_(scale) {}

    // At scale 1 the name starts at 7 + 34 + 4 = 45, and on a phone at 7 + 21 + 2 = 30.
    void OnPreDraw() override {
        const bool isOnAPhone = Canvas::LeastTextSize() > 0.0f;
        const Vec2 crest = (isOnAPhone ? Vec2(21, 20) : Vec2(34, 32)) * scale_;
        const float gap = (isOnAPhone ? 2 : 4) * scale_;
        crest_.Place(anchor::kLeft, {7 * scale_, 0}, crest);
        name_.Stretch({.left = 7 * scale_ + crest.x + gap});
    }

private:
    RectTransform& crest_;
    RectTransform& name_;
    float scale_;
};

TeamSlot FillSlot(RectTransform& slot, int round) {
    if (round == kFinalRound) {
        return {Label(slot, Fill({4, 66, 4, 6}), "", Styled(kBody).Size(18)),
                Picture(slot, At(anchor::kTop, {0, -10}, {72, 54}))};
    }
    const float scale = SlotSize(round).y / kSlotSize.y;
    Text& name = Label(slot, Fill(), "", Styled(kBody).Size(18 * scale).Left());
    // The size is left at zero because `RoomForTheName` sets it before drawing.
    Image& crest = Picture(slot, Sized(0, 0));
    slot.Add<RoomForTheName>(crest.GetRect(), name.GetRect(), scale);
    return {name, crest};
}

using Slots = decltype(TournamentScreen::Bracket::slots);

Slots AddSlots(RectTransform& bracket, std::vector<BracketMarks::Place>& marks) {
    // Added ahead of the boxes, so that the lines run beneath them.
    RectTransform& lines = Group(bracket, "Lines");
    Slots slots;
    for (int round = 0; round <= kTournamentWon; ++round) {
        std::vector<TeamSlot> lastToFirst;
        // Last to first, so that the user's line lies over the one it shares with his opponent.
        for (int place = Tournament::PlacesIn(round) - 1; place >= 0; --place) {
            Image& box = Box(bracket, At(anchor::kCenter, SlotCenter(round, place), SlotSize(round)), kSurface, 6);
            RectTransform& contents = Group(box.GetRect(), "Team");
            lastToFirst.push_back(FillSlot(contents, round));
            marks.push_back({round, place, box, contents.Add<CanvasGroup>(), AddLinesOnward(lines, round, place)});
        }
        // Turned round again, so that the index of a slot is its place. The marks can stay in
        // reverse, as each carries its own round and place.
        slots[round] = std::vector<TeamSlot>(lastToFirst.rbegin(), lastToFirst.rend());
    }
    return slots;
}

void AddCaptions(RectTransform& bracket) {
    const TextStyle style = Styled(kCaption).Size(15);
    for (int round = 0; round < kFinalRound; ++round) {
        for (const float side : {-1.0f, 1.0f}) {
            // As wide as the gap between columns, for the larger type of a phone.
            const Vec2 size{kColumns[0] - kColumns[1], 20};
            Label(bracket, At(anchor::kCenter, {side * kColumns[round], 244}, size), kRoundNames[round], style);
        }
    }
    Label(bracket, At(anchor::kCenter, {0, kChampionY - 48}, {200, 20}), "Champion", Styled(style).In(kGold));
}

}  // namespace

TournamentScreen::Bracket BuildBracketPage(const Menus& menus, TournamentScreen& screen) {
    const ModeLook& look = LookOf(screen.tournament.Rules().keys.mode);
    RectTransform& page = SubPage(menus, std::string(look.name) + " Bracket");
    ScreenTitle(page, look.title, look.kicker);

    RectTransform& bracket = Group(page, "Bracket", At(anchor::kCenter, {0, -14}, {0, 0}));
    Object& glory = Rays(bracket, At(anchor::kCenter, {0, 160}, Vec2(520)), kGold).Owner();
    Picture(bracket, At(anchor::kCenter, {0, 166}, {172, 215}), look.picture);
    AddCaptions(bracket);
    std::vector<BracketMarks::Place> places;
    Slots slots = AddSlots(bracket, places);

    Text& fixture = Label(page, At(anchor::kBottom, {0, 24}, {660, kControlHeight}), "", kHeading);
    auto& marks = page.Add<BracketMarks>(screen.tournament, BracketMarks::Parts{std::move(places), glory, fixture});
    // Nothing here calls `Show`, so the marks stay unpainted until the screen's first repaint.
    screen.onRepainted.Connect(marks, &BracketMarks::Show);
    // The capture binds to the panel itself and not to `menus`, which is gone by the time of a
    // click. Play and Restart get the same spot from `ForwardButton`, so they cover each other if
    // both are active.
    Object& play = ForwardButton(page, "Play", "play", [&panel = menus.panel] { panel.Play(); }).Owner();
    Object& restart = ForwardButton(page, "Restart", "restart", [&screen] { screen.RestartTournamentPress(); }).Owner();
    return {page.Owner(), std::move(slots), play, restart};
}

}  // namespace korvel::content::menu
