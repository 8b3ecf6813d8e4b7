/*
 * Builds the theme's controls out of plain objects: a rect is grouped under its parent, given
 * images and labels for its look, then a component for its behaviour. Buttons and tabs go through
 * two steps, AddFace for the look and MakeInteractive for hover and press, in that order, so that
 * the light and the shade come after the contents. Arrows, setting rows and dropdown lists are put
 * together from the same pieces. Parts hold each other by plain reference, in members and in
 * callbacks, so they have to live as long as the control they belong to.
 */
#include "content/theme/widgets.h"

#include "engine/ui/painter.h"
#include "ui/navigation/gamepad_click.h"
#include "ui/navigation/snap_layer.h"
#include "ui/navigation/snap_manager.h"
#include "ui/navigation/tabs.h"
#include "ui/panels/panel.h"
#include "ui/widgets/interactive_controls.h"
#include "ui/widgets/widgets.h"

namespace korvel::content::theme {
namespace {

using ui::UIAnimation;

constexpr float kIconSize = 28.0f;
constexpr Color kWell = Rgb(0x050A14, 0.55f);

/// Makes a control sink and darken for as long as it is held down.
class PressFeedback : public UiComponent, public IPointerHandler {
public:
    PressFeedback(const ui::InteractiveUIElement& element, CanvasGroup& glow, Object& shade)
        : element_(element), glow_(glow), shade_(shade) {}

    // The shade is built visible, so it is hidden here. The position stays put, because isPressed_
    // is false already.
    void OnCreate() override { Show(false); }
    // A control that is not interactable gets Show(false), so it takes the press without sinking.
    void OnPointerDown(const PointerEventData&) override { Show(element_.IsInteractable()); }
    void OnPointerUp(const PointerEventData&) override { Show(false); }
    /// A control that hides its own screen never hears the pointer leave.
    void OnDisable() override {
        Show(false);
        // Set outright instead of faded, so the control is unlit when its screen comes back.
        glow_.alpha = 0.0f;
    }

private:
    static constexpr float kDepth = 2.0f;

    void Show(bool isPressed) {
        shade_.SetActive(isPressed);
        // The move is relative, so it must happen once per change. A pointer up followed by
        // OnDisable calls Show(false) twice, yet a control at y 10 goes to 8 and back to 10, not
        // on to 12.
        if (std::exchange(isPressed_, isPressed) != isPressed)
            GetRect().anchoredPosition.y += isPressed ? -kDepth : kDepth;
    }

    const ui::InteractiveUIElement& element_;
    CanvasGroup& glow_;
    Object& shade_;
    bool isPressed_ = false;
};

/// Centres an icon and a label together. The label's width is known only once it is set, which is when it is drawn.
class LeadingIcon : public Icon {
public:
    LeadingIcon(const Text& label, std::string_view name) : Icon(IconPath(name), label.color), label_(label) {}

    void Paint(Painter& painter) const override {
        // For a centred label 100 wide the icon's centre lies 50 + 25.2 = 75.2 left of the middle.
        // The icon then ends 61.2 left of it, which leaves a gap of 11.2 before the text. Icon and
        // gap make 39.2, the very room AddFace keeps free at the left, so the pair as a whole sits
        // in the middle of the button.
        const Vec2 center = painter.placement.local.Center() - Vec2(label_.Width() / 2 + kIconSize * 0.9f, 0.0f);
        // The painter comes in const, so the icon's own area is set on a copy.
        Painter beside = painter;
        beside.placement.local = {center - kIconSize / 2, center + kIconSize / 2};
        Icon::Paint(beside);
    }

private:
    const Text& label_;
};

// Lays the light and the shade over what `rect` holds already, then ties them to a new Element.
// Element needs the two pointer animations and must be accepted by PressFeedback as an
// InteractiveUIElement.
template <class Element>
Element& MakeInteractive(RectTransform& rect) {
    Image& light = Box(rect, Fill(), Rgb(0xFFFFFF, 0.13f), kRadius);
    light.border = {2, WithAlpha(kAccent, 0.9f)};
    // The light fills the control, so the whole of it takes the pointer, whatever the contents
    // are.
    light.raycastTarget = true;
    CanvasGroup& glow = light.Owner().Add<CanvasGroup>();
    glow.alpha = 0.0f;
    Image& shade = Box(rect, Fill(), Rgb(0x000000, 0.3f), kRadius);
    // `rect` may have a layout of its own, as a card can. Without this the light and the shade
    // would be given places in it like any other content.
    light.GetRect().ignoresLayout = shade.GetRect().ignoresLayout = true;

    Element& element = rect.Add<Element>();
    element.pointerHoverAnimation = {UIAnimation::Fade(glow, 1.0f, 0.08f)};
    element.pointerExitAnimation = {UIAnimation::Fade(glow, 0.0f, 0.15f)};
    rect.Add<PressFeedback>(element, glow, shade.Owner());
    return element;
}

// Primary changes the whole face, while Danger differs from Normal in its ink alone. Tab calls
// this twice, for its resting face and its active one.
void AddFace(RectTransform& rect, const ButtonLook& look) {
    const bool isPrimary = look.emphasis == Emphasis::Primary;
    Image& face = rect.Add<Image>(isPrimary ? kAccent : Rgb(0x2A3F6C));
    face.gradientTo = isPrimary ? Rgb(0xA4DC14) : Rgb(0x1E2F53);
    face.radius = kRadius;
    face.border = {1, isPrimary ? Rgb(0xEFFFB0, 0.6f) : kLine};
    face.shadow = {.blur = 6, .color = Rgb(0x000000, 0.3f), .offset = {0, -3}};

    const Color ink = isPrimary ? kNight : look.emphasis == Emphasis::Danger ? Rgb(0xFF8A8D) : kInk;
    if (look.label.empty()) {
        Symbol(rect, Sized(kIconSize, kIconSize), look.icon, ink);
        return;
    }
    // With an icon the label's area starts at 14 + 39.2 = 53.2 instead of 14. LeadingIcon draws
    // into that room, so 1.4 here and 0.9 there have to change together: 0.9 is 1.4 less half an
    // icon.
    const float iconRoom = look.icon.empty() ? 0.0f : kIconSize * 1.4f;
    Text& label = Label(rect, Fill({.left = 14 + iconRoom, .right = 14}), look.label, Styled(kHeading).In(ink));
    // The icon goes on the label's own object, because it finds its place from the area that
    // object is painted in.
    if (!look.icon.empty()) label.Owner().Add<LeadingIcon>(label, look.icon);
}

Image& Well(RectTransform& parent, std::string name, const Spot& spot) {
    Image& well = Group(parent, std::move(name), spot).Add<Image>(kWell);
    well.radius = kRadius;
    well.border = {1, kLine};
    well.raycastTarget = true;
    return well;
}

/// One state of a switch: its track and, at one end, its knob.
Object& SwitchState(RectTransform& rect, Color track, Vec2 end) {
    // A radius of 20 is half the height of 40, which makes the track a pill.
    RectTransform& state = Box(rect, Sized(76, 40), track, 20).GetRect();
    // The knob is a circle of 30 in a track of 40, so an inset of 5 from the end matches the 5
    // left above and below it. The sign of the inset points inward from whichever end is given.
    Box(state, At(end, {end.x > 0.5f ? -5 : 5, 0}, {30, 30}), end.x > 0.5f ? kNight : kMuted, 15);
    return state.Owner();
}

}  // namespace

ui::InteractiveUIElement& Button(RectTransform& parent, std::string name, const Spot& spot, const ButtonLook& look,
                                 Action onClick) {
    RectTransform& rect = Group(parent, std::move(name), spot);
    AddFace(rect, look);
    return MakeClickable(rect, std::move(onClick));
}

ui::InteractiveUIElement& MakeClickable(RectTransform& rect, Action onClick) {
    auto& button = MakeInteractive<ui::InteractiveUIElement>(rect);
    // An empty action is not connected, so a caller may pass none and hook up onClick later.
    if (onClick) button.onClick.Connect(button, std::move(onClick));
    return button;
}

void ClickOnCancel(ui::InteractiveUIElement& button) { button.Owner().Add<ui::GamepadClick>("Cancel"); }

ui::NavigationMember& Tab(RectTransform& parent, std::string name, const Spot& spot, const ButtonLook& look) {
    RectTransform& rect = Group(parent, std::move(name), spot);
    AddFace(rect, look);
    CanvasGroup& active = Group(rect, "Active").Add<CanvasGroup>();
    active.alpha = 0.0f;
    // The active face lies over the resting one and is always Primary, so the emphasis in `look`
    // shows only while the tab is inactive. Fading this one group is enough to switch between
    // them.
    AddFace(active.GetRect(), {look.label, look.icon, Emphasis::Primary});

    auto& tab = MakeInteractive<ui::NavigationMember>(rect);
    tab.onActiveAnimation = {UIAnimation::Fade(active, 1.0f, 0.12f)};
    tab.onDeactiveAnimation = {UIAnimation::Fade(active, 0.0f, 0.12f)};
    return tab;
}

ui::Selector& AddArrows(RectTransform& rect) {
    ui::Selector& selector = rect.Add<ui::Selector>();
    const Vec2 size(kControlHeight);
    Button(rect, "Back", At(anchor::kLeft, {0, 0}, size), {.icon = "left"}, [&selector] { selector.Back(); });
    Button(rect, "Next", At(anchor::kRight, {0, 0}, size), {.icon = "right"}, [&selector] { selector.Next(); });
    return selector;
}

RectTransform& SettingRow(RectTransform& parent, const Spot& spot, std::string title, std::string_view icon) {
    constexpr float kSplit = 0.38f;
    // The title is copied here for the row's name. It is moved into the label further down, so
    // this has to come first.
    RectTransform& row = Well(parent, title, spot).GetRect();
    Symbol(row, At(anchor::kLeft, {20, 0}, Vec2(kIconSize)), icon, kAccent);
    // The icon spans 20 to 48, and the title starts 14 after it. In a row 1000 wide the title runs
    // from 62 to 372 and the control from 380 to 994.
    Label(row, Between({0, 0}, {kSplit, 1}, {.left = 62, .right = 8}), std::move(title),
          Styled(kHeading).Left().Size(22).In(kMuted));
    return Group(row, "Control", Between({kSplit, 0}, {1, 1}, {.right = 6}));
}

SelectorParts SelectorRow(RectTransform& parent, const Spot& spot, std::string title, std::string_view icon) {
    RectTransform& control = SettingRow(parent, spot, std::move(title), icon);
    // The inset is an arrow's width plus 8, which keeps a long value clear of the buttons at both
    // ends. The text starts empty, and nothing here ties it to the selector, so both are returned.
    Text& value = Label(control, Fill(Insets::Sides(kControlHeight + 8)), "", Styled(kHeading).AsWritten());
    return {AddArrows(control), value};
}

ui::ImageFiller& Meter(RectTransform& parent, const Spot& spot) {
    RectTransform& track = Box(parent, spot, kLine, kRadius).GetRect();
    ui::ImageFiller& filler = track.Add<ui::ImageFiller>(Box(track, Fill(), kAccent, kRadius));
    filler.fillAmountGradient = {{{0.2f, Rgb(0x3F8CFF)}, {0.5f, Rgb(0x3FD9B0)}, {0.8f, kAccent}}};
    filler.SetFloat(0.0f);
    return filler;
}

Toggle& Switch(RectTransform& parent, std::string name, const Spot& spot) {
    RectTransform& rect = Group(parent, std::move(name), spot);
    // A clear image over the whole spot, so that a press beside the drawn track counts too.
    rect.Add<Image>(kClear).raycastTarget = true;
    Toggle& toggle = rect.Add<Toggle>();
    toggle.onGraphic = &SwitchState(rect, kAccent, anchor::kRight);
    toggle.offGraphic = &SwitchState(rect, kRaised, anchor::kLeft);
    rect.Add<ui::InteractiveToggle>();
    return toggle;
}

InputField& TextField(RectTransform& parent, std::string name, const Spot& spot, std::string placeholder) {
    Image& well = Well(parent, std::move(name), spot);
    InputField& field = well.Owner().Add<InputField>();
    const Spot inside = Fill(Insets::Sides(22));
    field.placeholder =
        &Label(well.GetRect(), inside, std::move(placeholder), Styled(kBody).Size(30).Left().In(kMuted));
    field.label = &Label(well.GetRect(), inside, "", Styled(kBody).Size(30).Left());
    // Selecting thickens the border and ending the edit restores it. The values put back are those
    // Well sets, so the two have to stay the same.
    field.onSelect.Connect(well, [&well] { well.border = {2, kAccent}; });
    field.onEndEdit.Connect(well, [&well](const std::string&) { well.border = {1, kLine}; });
    well.Owner().Add<ui::InteractiveInput>();
    return field;
}

Dropdown& DropdownList(RectTransform& parent, std::string name, const Spot& spot, std::vector<std::string> options) {
    RectTransform& rect = Well(parent, std::move(name), spot).GetRect();
    Dropdown& dropdown = rect.Add<Dropdown>();
    dropdown.caption = &Label(rect, Fill({.left = 18, .right = 52}), "", Styled(kBody).Left());
    Symbol(rect, At(anchor::kRight, {-16, 0}, {24, 24}), "down", kAccent);

    RectTransform& list = Column(rect, Along(anchor::kBottom, 0, -4), 2);
    // With its pivot at the top, the list hangs 4 below the field and grows downward as options
    // are added.
    list.pivot = anchor::kTop;
    list.Owner().Get<Layout>()->fitsContent = true;
    // The index is copied into each callback as it is made, so options "Low" and "High" choose 0
    // and 1. The loop must finish before `options` is moved into the dropdown.
    for (int i = 0; const std::string& option : options) {
        Button(list, option, Sized(0, 48), {option}, [&dropdown, index = i++] { dropdown.Choose(index); });
    }
    dropdown.list = &list.Owner();
    dropdown.options = std::move(options);
    return dropdown;
}

ScrollView& ScrollGrid(RectTransform& parent, const Spot& spot, float spacing) {
    RectTransform& rect = Group(parent, "Scroll View", spot);
    rect.Add<Image>(kClear).raycastTarget = true;
    ScrollView& view = rect.Add<ScrollView>();

    // The 28 left free at the right is the width of the scrollbar below. Change both together.
    RectTransform& viewport = Group(rect, "Viewport", Fill({.right = 28}));
    viewport.Add<Mask>();
    view.content = &Group(viewport, "Content", Along(anchor::kTop, 0));
    Layout& grid = view.content->Add<Layout>(Layout::Flow::Grid, spacing, anchor::kTop);
    grid.padding = Insets::All(6);
    grid.fitsContent = true;

    RectTransform& bar = Group(rect, "Scrollbar", Along(anchor::kRight, 28));
    bar.Add<Image>(kClear).raycastTarget = true;
    // Insets of 10 leave a drawn track 8 wide, while the full 28 of the bar takes the pointer and
    // is easier to grab.
    Box(bar, Fill(Insets::Sides(10)), kLine, 4);
    view.verticalScrollbar = &bar.Add<Scrollbar>();
    view.verticalScrollbar->handle = &Box(bar, Fill(Insets::Sides(10)), kAccent, 4).GetRect();
    return view;
}

RectTransform& PanelBody(ui::Panel& panel, float fadeSeconds) {
    CanvasGroup& group = Group(RectTransform::Of(panel.Owner()), "Body").Add<CanvasGroup>();
    group.alpha = 0.0f;
    // The body is switched off, not the panel's own object, so the panel's components stay active
    // while its contents are hidden.
    group.Owner().SetActive(false);

    panel.canvasGroup = &group;
    panel.appearAnimation = {UIAnimation::Fade(group, 1.0f, fadeSeconds)};
    panel.disappearAnimation = {UIAnimation::Fade(group, 0.0f, fadeSeconds)};
    return group.GetRect();
}

RectTransform& MenuBody(ui::Panel& panel) {
    panel.appearSoundId = "PANEL_APPEAR";
    panel.disappearSoundId = "PANEL_DISAPPEAR";
    return PanelBody(panel);
}

void OpenWithoutFade(ui::Panel& panel) {
    // Call this after PanelBody, which would set the fade again. With no fade nothing raises the
    // body's alpha from 0, so the event below does it in one step. The fade on closing stays.
    panel.appearAnimation = {};
    panel.onAppearingEvent.Connect(panel, [&panel] { panel.canvasGroup->alpha = 1.0f; });
}

void MakeNavigable(ui::Panel& panel, int layer, Object& first) {
    panel.Owner().Add<ui::SnapLayer>(layer).SetSnapTarget(first);
}

void AddSnapCursor(Object& parent) {
    constexpr float kGap = 5.0f;
    RectTransform& canvas = NewCanvas(parent, "Snap Cursor", order::kCursor);
    // The frame stands 5 outside the control, so its corners are rounder by 4 to run nearly
    // parallel to the control's. Its fill is clear, which leaves just the border to see.
    Image& frame = Box(canvas, Sized(kControlHeight, kControlHeight), kClear, kRadius + kGap - 1);
    frame.border = {3, kWhite};
    frame.Owner().SetActive(false);

    auto& manager = canvas.Add<ui::SnapManager>();
    manager.gamepadCursorPanel = &frame.Owner();
    manager.gamepadCursor = &frame.GetRect();
    manager.frameMargin = kGap;
    // Longer than a key is down for one press.
    manager.minSnapFrequency = 0.25f;
}

}  // namespace korvel::content::theme
