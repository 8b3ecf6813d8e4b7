/*
 * Feeds random input to virtual keyboard, mouse, fingers, gamepad and window, one frame per call
 * to `Act`. A mood drawn at random sets how many acts a frame gets, how long it lasts and whether
 * the acts keep to the play keys while the match's input map is active. The choices come from one
 * seeded generator, so adding or reordering a draw changes everything that follows for the same
 * seed.
 */
#include "monkey.h"

#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "foundation/input/game_input.h"

namespace korvel {
namespace {

using namespace virtual_devices;

constexpr Key kPlayKeys[] = {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow, Key::W, Key::A,
                             Key::S,       Key::D,         Key::Q,         Key::X,          Key::Z};
// Enter stands here twice, so it comes up in two picks of eight.
constexpr Key kMenuKeys[] = {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow,
                             Key::Enter,   Key::Enter,     Key::Escape,    Key::Backspace};
// The text of two escaped bytes is not valid UTF-8: 0xFF never occurs there, and 0xC3 lacks the
// byte that must follow it.
constexpr std::string_view kTexts[] = {"a", "Zoë", " ", "漢字", "😀", "\"\\", "{0}%s", "\xFF\xC3", "WWWWWWWWWWWW"};
constexpr Int2 kWindowSizes[] = {{1280, 720}, {854, 480}, {1024, 768}, {1560, 720}, {480, 854}, {1, 1}, {900, 40}};
constexpr int kFingers = 4;

}  // namespace

Monkey::~Monkey() {
    // Losing the focus lets go of what is held; regaining it leaves the window focused for
    // whatever runs next.
    SetFocus(false);
    SetFocus(true);
}

double Monkey::Act() {
    // A new monkey has no frames left, so its first call draws a mood. A drawn count of 1 lasts
    // two frames: this one and the next.
    if (--mood_.framesLeft < 0) ChangeMood();

    constexpr void (Monkey::*kActs[])() = {&Monkey::UseKeyboard, &Monkey::UseMouse, &Monkey::UseFingers,
                                           &Monkey::UseGamepad};
    const bool isPlaying = mood_.onlyPlays && game_input::ActiveMap() == game_input::kMatchEngineMap;
    // A fraction is a chance of one more act: 2.0 gives about two acts, while 0.3 gives one act in
    // about three frames of ten.
    for (float acts = mood_.actsPerFrame; Chance(acts); acts -= 1.0f) {
        (this->*(isPlaying ? &Monkey::Play : Pick(kActs)))();
    }
    if (Chance(0.004f)) UseWindow();
    // About one frame in 500 takes two seconds, whatever the mood.
    return Chance(0.002f) ? 2.0 : mood_.frameSeconds;
}

void Monkey::ChangeMood() {
    constexpr Mood kMoods[] = {
        {.actsPerFrame = 4.0f, .frameSeconds = 0.001, .framesLeft = 200},
        {.actsPerFrame = 2.0f, .frameSeconds = 1.0 / 60.0, .framesLeft = 600},
        {.actsPerFrame = 0.2f, .frameSeconds = 1.0 / 60.0, .framesLeft = 1000},
        {.actsPerFrame = 0.3f, .frameSeconds = 0.1, .framesLeft = 500},
        {.actsPerFrame = 0.3f, .onlyPlays = true, .frameSeconds = 1.0 / 60.0, .framesLeft = 1500},
        {.actsPerFrame = 0.8f, .onlyPlays = true, .frameSeconds = 0.08, .framesLeft = 3000},
    };
    mood_ = Pick(kMoods);
    mood_.framesLeft = random_.Range(1, mood_.framesLeft);
}

void Monkey::Play() { (Chance(0.45f) ? PressKey : ReleaseKey)(Pick(kPlayKeys)); }

void Monkey::UseKeyboard() {
    constexpr void (*kStrokes[])(Key) = {PressKey, ReleaseKey, TapKey, TapKey};
    const Key key = Chance(0.2f) ? Pick(kEnumValues<Key>) : Pick(kMenuKeys);
    Pick(kStrokes)(key);
    if (Chance(0.3f)) TypeText(Pick(kTexts));
}

void Monkey::UseMouse() {
    constexpr void (*kMoves[])(Vec2) = {MoveMouse, PressMouse, ReleaseMouse, Click, Click};
    const Vec2 point = SomePoint();
    Pick(kMoves)(point);
    if (Chance(0.1f)) ScrollWheel({0.0f, random_.Range(-5.0f, 5.0f)});
}

void Monkey::UseFingers() {
    constexpr void (*kMoves[])(int, Vec2) = {PressFinger, MoveFinger, ReleaseFinger};
    const Vec2 point = SomePoint();
    const int finger = random_.Range(0, kFingers);
    if (Chance(0.4f)) return Tap(point);
    Pick(kMoves)(finger, point);
}

void Monkey::UseGamepad() {
    // Plugged in when first needed, and again after the random unplugging below, perhaps as
    // another model.
    if (!gamepad_) gamepad_.emplace(Pick(kEnumValues<GamepadModel>));
    constexpr void (VirtualGamepad::*kStrokes[])(GamepadButton) = {&VirtualGamepad::Press, &VirtualGamepad::Release,
                                                                   &VirtualGamepad::Tap};
    const GamepadButton button = Pick(kEnumValues<GamepadButton>);
    (*gamepad_.*Pick(kStrokes))(button);

    const Vec2 deflection{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)};
    if (Chance(0.4f)) gamepad_->MoveStick(deflection, Pick(kEnumValues<GamepadStick>));
    if (Chance(0.03f)) gamepad_.reset();
}

void Monkey::UseWindow() {
    if (Chance(0.5f)) return SetFocus(Chance(0.5f));
    // The first size comes up four times in seven: half the time outright, and in a seventh of the
    // other half.
    screen::Resize(Chance(0.5f) ? kWindowSizes[0] : Pick(kWindowSizes));
}

Vec2 Monkey::SomePoint() {
    // Reaches a tenth past each edge: in a window 1280 wide, x runs from -128 to 1408.
    const Vec2 anywhere = Vec2{random_.Range(-0.1f, 1.1f), random_.Range(-0.1f, 1.1f)} * Vec2(screen::Size());
    if (Chance(0.5f)) return anywhere;

    std::vector<const RectTransform*> controls;
    for (const Component* component : scene::AllComponents()) {
        if (!component->IsActiveAndEnabled() || dynamic_cast<const IPointerHandler*>(component) == nullptr) continue;
        controls.push_back(component->Owner().Get<RectTransform>());
    }
    return controls.empty() ? anywhere : Pick(controls)->ScreenPosition();
}

}  // namespace korvel
