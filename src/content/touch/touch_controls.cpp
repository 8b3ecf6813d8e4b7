#include "content/touch/touch_controls.h"

#include <cctype>
#include <cmath>

#include "content/theme/theme.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/on_screen_controls.h"
#include "foundation/input/game_input.h"
#include "foundation/input/input_mobile.h"
#include "foundation/startup/scene_utilities.h"
#include "match/flow/match_manager.h"
#include "match/team/game_team.h"
#include "presentation/graphics/player_ui.h"

namespace korvel::content {
namespace {

using namespace theme;

/// Dark enough to carry white type over a sunlit pitch, light enough to follow the ball through.
const Color kGlass = WithAlpha(kNight, 0.58f);
/// The buttons along the top often lie over the crowd.
const Color kDarkGlass = WithAlpha(kNight, 0.82f);
constexpr Color kRim = Rgb(0xFFFFFF, 0.45f);
constexpr float kRound = 1000.0f;
/// A thumb that lands this far outside a button still presses it.
constexpr float kForgiveness = 6.0f;

/// Seconds of real time from one peak of a button's call to the next.
constexpr float kCallPeriod = 1.2f;

/// The user's player stands on the ball for a restart that waits for him.
bool IsRestartAwaited() {
    const match::MatchManager* manager = match::MatchManager::Current();
    const match::GameTeam* user = manager != nullptr ? manager->UserTeam() : nullptr;
    return user != nullptr && user->UserRestartState() == match::GameTeam::UserRestart::Awaited;
}

struct ActionButton {
    const char* name;
    const char* label;
    const char* icon;
    Key key;
    Vec2 centre;  ///< From the bottom right corner.
    float diameter;
    Color tint;
    /// While this holds the game waits for the button, which calls for a press. Null for never.
    bool (*isAwaited)() = nullptr;
};

/// The four kicks lie as their keys do under the left hand. Pass takes every restart.
constexpr ActionButton kActionButtons[] = {
    {"Pass", "Pass", "pass", Key::S, {-196, 78}, 108, kAccent, IsRestartAwaited},
    {"Shoot", "Shoot", "shoot", Key::D, {-82, 148}, 116, Rgb(0xFF8A6B)},
    {"ThroughPass", "Through", "through", Key::W, {-196, 208}, 96, Rgb(0xFFD75E)},
    {"CrossOrTackle", "Cross\nTackle", "cross", Key::A, {-312, 112}, 100, Rgb(0x7CD4FF)},
    {"ChangePlayer", "Switch", "swap", Key::Q, {-76, 276}, 84, kInk},
};

/// Names the keys for a user at the keyboard, and fades the stick and buttons out of a goal celebration.
struct Appearance : Component {
    static constexpr float kFadesPerSecond = 4.0f;

    std::vector<Object*> keyboardHints;
    /// The stick shows one or the other. Dragged with the mouse, it needs its knob.
    Object *stickKeys = nullptr, *stickGrip = nullptr;
    bool isStickHeld = false;
    CanvasGroup* playControls = nullptr;

    void Update() override {
        const bool isKeyboard = game_input::ActiveSchema() == game_input::kKeyboardScheme;
        SetActive(keyboardHints, isKeyboard);
        stickKeys->SetActive(isKeyboard && !isStickHeld);
        stickGrip->SetActive(!isKeyboard || isStickHeld);

        const float change = kFadesPerSecond * Time::UnscaledDelta();
        playControls->alpha = Clamp01(playControls->alpha + (presentation::IsPlaySetAside() ? -change : change));
    }
};

/// Shows a button pressed while a finger holds it, and pulses it toward that look while the game waits for it.
struct ButtonFace : Component {
    static constexpr float kPressedScale = 0.93f;

    Image* face = nullptr;
    Color fill, pressed;
    bool isPressed = false;
    bool (*isAwaited)() = nullptr;

    void Update() override {
        const bool isCalling = !isPressed && isAwaited != nullptr && isAwaited();
        const float call = isCalling ? 0.5f - 0.5f * std::cos(2.0f * kPi * Time::UnscaledNow() / kCallPeriod) : 0.0f;
        face->color = isPressed ? pressed : Lerp(fill, pressed, call);
        face->GetRect().scale = Vec2(isPressed ? kPressedScale : 1.0f);
    }
};

TextStyle ButtonText(float size) {
    return {.font = Font::Bold, .size = size, .color = kInk, .upperCase = true, .tracking = 0.04f};
}

Spot Around(Vec2 anchor, Vec2 centre, Vec2 size) {
    return [=](RectTransform& rect) { rect.Place(anchor, centre, size).pivot = anchor::kCenter; };
}

std::string ControlPath(Key key) {
    std::string control(ToString(key));
    control[0] = static_cast<char>(std::tolower(control[0]));
    return "<Keyboard>/" + control;
}

RectTransform& KeyCap(RectTransform& parent, const Spot& spot) {
    Image& cap = Box(parent, spot, kInk, 6);
    cap.gradientTo = Rgb(0xC9D3E6);
    cap.shadow = {.blur = 2, .color = Rgb(0x000000, 0.5f), .offset = {0, -2}};
    return cap.GetRect();
}

void AddKeyHint(Appearance& look, RectTransform& parent, Vec2 anchor, Vec2 centre, Key key) {
    const std::string label = input::KeyLabel(key);
    RectTransform& cap = KeyCap(parent, Around(anchor, centre, {key == Key::Escape ? 40 : 27, 27}));
    Label(cap, Fill(), label, Styled(ButtonText(18)).In(kNight));
    look.keyboardHints.push_back(&cap.Owner());
}

/// Returns the button's face, to put its icon and label on.
RectTransform& KeyButton(RectTransform& parent, std::string name, const Spot& spot, Key key, Color rim, Color fill,
                         bool (*isAwaited)() = nullptr) {
    RectTransform& rect = Group(parent, std::move(name), spot);
    Box(rect, Fill(Insets::All(-kForgiveness)), kClear).raycastTarget = true;
    Image& face = Box(rect, Fill(), fill, kRound);
    face.border = {2.5f, rim};

    auto& look = rect.Add<ButtonFace>();
    look.face = &face;
    look.fill = fill;
    look.pressed = WithAlpha(Lerp(kNight, rim, 0.55f), 0.9f);
    look.isAwaited = isAwaited;
    rect.Add<OnScreenButton>(ControlPath(key)).onPressedChanged.Connect(look, [&look](bool isPressed) {
        look.isPressed = isPressed;
        look.Update();
    });
    return face.GetRect();
}

void AddActionButton(Appearance& look, RectTransform& parent, const ActionButton& button) {
    const float size = button.diameter;
    const Spot spot = Around(anchor::kBottomRight, button.centre, Vec2(size));
    RectTransform& face =
        KeyButton(parent, button.name, spot, button.key, WithAlpha(button.tint, 0.85f), kGlass, button.isAwaited);

    const bool hasTwoLines = std::string_view(button.label).find('\n') != std::string_view::npos;
    const float iconSize = size * (hasTwoLines ? 0.3f : 0.38f);
    Symbol(face, At(anchor::kCenter, {0, size * (hasTwoLines ? 0.23f : 0.14f)}, Vec2(iconSize)), button.icon,
           button.tint);
    Label(face, At(anchor::kCenter, {0, size * (hasTwoLines ? -0.13f : -0.19f)}, {size, size / 2}), button.label,
          ButtonText(size > 100 ? 20 : 16));
    AddKeyHint(look, face, anchor::kCenter, Vec2(-0.36f, 0.36f) * size, button.key);
}

void AddTacticButton(Appearance& look, RectTransform& parent, std::string name, float x, Key key, bool isHigher) {
    RectTransform& face = KeyButton(parent, name, At(anchor::kTopRight, {x, -24}, {98, 56}), key, kRim, kDarkGlass);
    const float side = isHigher ? 1.0f : -1.0f;
    // Out by the rim, clear of the words when a phone's screen makes them larger.
    Symbol(face, At(anchor::kCenter, {38 * side, 0}, {18, 18}), isHigher ? "right" : "left", kAccent);
    Label(face, At(anchor::kCenter, {-6 * side, 10}, {76, 14}), "Tactic", Styled(ButtonText(12)).In(Rgb(0xD5DEEE)));
    Label(face, At(anchor::kCenter, {-6 * side, -6}, {76, 20}), std::move(name), ButtonText(17));
    AddKeyHint(look, face, anchor::kBottom, {0, -6}, key);
}

RectTransform& AddPauseButton(Appearance& look, RectTransform& parent) {
    RectTransform& face =
        KeyButton(parent, "Pause", At(anchor::kTopRight, {-20, -20}, {64, 64}), Key::Escape, kRim, kDarkGlass);
    Symbol(face, Sized(28, 28), "pause");
    AddKeyHint(look, face, anchor::kBottom, {0, -2}, Key::Escape);
    return *face.Parent();
}

/// An arrow for each way: a faint mark on the rim for a thumb, and the key for a keyboard.
void AddStickArrows(RectTransform& grip, RectTransform& keys) {
    struct Arrow {
        float rotation;
        Vec2 onRim, onKeyboard;
    };
    constexpr Arrow kArrows[] = {
        {0, {1, 0}, {1, 0}}, {90, {0, 1}, {0, 1}}, {180, {-1, 0}, {-1, 0}}, {270, {0, -1}, {0, 0}}};

    for (const Arrow& arrow : kArrows) {
        Symbol(grip, At(anchor::kCenter, arrow.onRim * 66.0f, {22, 22}), "right", kRim).GetRect().rotation =
            arrow.rotation;
        RectTransform& cap = KeyCap(keys, At(anchor::kCenter, arrow.onKeyboard * 35.0f + Vec2(0, 2), {30, 30}));
        Symbol(cap, Sized(20, 20), "right", kNight).GetRect().rotation = arrow.rotation;
    }
    Label(keys, At(anchor::kCenter, {0, -38}, {100, 24}), "Move", ButtonText(20));
}

void AddStick(Appearance& look, RectTransform& parent) {
    RectTransform& zone = Group(parent, "StickZone", Between({0, 0}, {0.45f, 0.75f}));
    zone.Add<Image>(kClear).raycastTarget = true;

    Image& base =
        Group(zone, "Stick", Around(anchor::kBottomLeft, {142, 132}, {172, 172})).Add<Image>(WithAlpha(kGlass, 0.3f));
    base.radius = kRound;
    base.border = {2.5f, kRim};

    RectTransform& grip = Group(base.GetRect(), "Grip");
    RectTransform& keys = Group(base.GetRect(), "Keys");
    AddStickArrows(grip, keys);
    look.stickGrip = &grip.Owner();
    look.stickKeys = &keys.Owner();

    Image& knob = Box(grip, Sized(80, 80), WithAlpha(kInk, 0.8f), kRound);
    knob.shadow = {.blur = 8, .offset = {0, -3}};
    Label(knob.GetRect(), Fill(), "Move", Styled(ButtonText(18)).In(kNight));

    auto& stick = zone.Add<OnScreenStick>("<XInputController>/leftStick");
    stick.base = &base.GetRect();
    stick.knob = &knob.GetRect();
    stick.onPressedChanged.Connect(knob, [&look, &knob](bool isHeld) {
        look.isStickHeld = isHeld;
        knob.color = WithAlpha(isHeld ? kAccent : kInk, 0.8f);
    });
}

InputMobile::MatchState CurrentMatchState() {
    const match::MatchManager* manager = match::MatchManager::Current();
    if (manager == nullptr) return InputMobile::MatchState::None;
    return manager->UserTeam() != nullptr ? InputMobile::MatchState::Played : InputMobile::MatchState::Watched;
}

void BuildTouchControls(Object& root) {
    auto& controls = root.Add<InputMobile>();
    RectTransform& screen = NewCanvas(root, "TouchControls", order::kTouchControls);
    auto& look = root.Add<Appearance>();

    RectTransform& play = Group(screen, "PlayControls");
    look.playControls = &play.Add<CanvasGroup>();
    AddStick(look, play);
    for (const ActionButton& button : kActionButtons) AddActionButton(look, play, button);
    AddTacticButton(look, play, "Defend", -204, Key::Z, false);
    AddTacticButton(look, play, "Attack", -96, Key::X, true);

    controls.canvas = &play.Owner();
    controls.cancelButton = &AddPauseButton(look, screen).Owner();
    controls.matchState = CurrentMatchState;
    controls.canvas->SetActive(false);
    controls.cancelButton->SetActive(false);
}

}  // namespace

void RegisterTouchControls() { scene::RegisterTemplate(InputMobile::kTemplate, BuildTouchControls); }

}  // namespace korvel::content
