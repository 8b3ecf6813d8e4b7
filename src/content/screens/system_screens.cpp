/*
 * Builds the loading, big loading and error screens for a given UI root. The two loading screens
 * share a canvas and a spinner, while the error screen has a canvas with its own order. As
 * elsewhere, a panel gets its widgets through Wire once they exist.
 */
#include "content/screens/match_parts.h"
#include "content/screens/screens.h"
#include "engine/core/time.h"
#include "presentation/overlays/team_badge.h"
#include "ui/navigation/snap_layer.h"
#include "ui/panels/status_panels.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::content {
namespace {

using namespace theme;

/// Above every menu and dialog.
constexpr int kLoadingSnapLayer = 27;
// One above the loading layer, so an error raised during loading can still take the cursor.
constexpr int kErrorSnapLayer = 28;

// The angle is worked out from the clock and not added up frame by frame, so an uneven frame rate
// causes no drift. Unscaled time keeps it turning while the game's time is stopped. The remainder
// keeps the sign of the speed: at -150 degrees per second, 3 seconds give -450, which becomes -90.
class Spin : public UiComponent {
public:
    explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}

    void Update() override { GetRect().rotation = std::fmod(Time::UnscaledNow() * speed_, 360.0f); }

private:
    float speed_;
};

/// A rolling ball within a ring that turns the other way.
void AddSpinner(RectTransform& parent, Vec2 offset, float size) {
    RectTransform& spinner = Group(parent, "Spinner", At(anchor::kCenter, offset, Vec2(size)));
    Symbol(spinner, Fill(), "spinner", kAccent).Owner().Add<Spin>(240.0f);
    Symbol(spinner, Fill(Insets::All(size * 0.18f)), "ball").Owner().Add<Spin>(-150.0f);
}

void AddLoading(RectTransform& canvas) {
    auto& panel = Group(canvas, "Loading").Add<ui::LoadingPanel>();
    RectTransform& body = PanelBody(panel, 0.15f);
    Scrim(body, 0.85f);
    AddSpinner(body, {0, 20}, 110);
    Text& message = Label(body, At(anchor::kCenter, {0, -70}, {900, 40}), "", kHeading);
    // The message is passed both as text to write and as an object, so that the panel can hide the
    // line altogether.
    panel.Wire({message, message.Owner()});
}

void AddBigLoading(RectTransform& canvas) {
    auto& panel = Group(canvas, "Big Loading").Add<ui::BigLoadingPanel>();
    RectTransform& body = PanelBody(panel, 0.3f);
    // It hides a world that is half built, so it cannot fade in.
    OpenWithoutFade(panel);
    // It has no controls, and keeps the cursor from those it hides.
    panel.Owner().Add<ui::SnapLayer>(kLoadingSnapLayer);
    Backdrop(body);
    PageShade(body);
    AddSpinner(body, {0, 30}, 170);
    panel.Wire(Label(body, At(anchor::kCenter, {0, -96}, {240, 40}), "Loading", Styled(kCaption).Size(22)));
    // On the way to a match it shows the fixture.
    for (const Side side : kSides) {
        Image& logo = Picture(body, side.Mirror(At(anchor::kCenter, {-300, 34}, {200, 170})));
        // Logo and name are placed for the home side, 300 left of the middle, and the mirror puts
        // the away side's 300 to the right. Both badges live on the same body and are told apart
        // by the side's id.
        Text& name = Label(body, side.Mirror(At(anchor::kCenter, {-300, -96}, {300, 50})), "", kTitle);
        body.Add<presentation::TeamBadge>(side.id, presentation::TeamBadge::Parts{&name, &logo});
    }
}

void AddError(RectTransform& canvas) {
    auto& panel = Group(canvas, "Error").Add<ui::ErrorPanel>();
    RectTransform& body = MenuBody(panel);
    Scrim(body);
    RectTransform& card = Card(body, Sized(680, 420));
    Symbol(card, At(anchor::kTop, {0, -30}, {64, 64}), "warning", kDanger);
    Label(card, At(anchor::kTop, {0, -102}, {600, 48}), "Something went wrong", Styled(kTitle).Size(36));
    Text& message = Label(card, Fill({40, 160, 40, 116}), "", kParagraph);
    // No action is given here. The panel receives the button itself, so what closing does is up to
    // the panel.
    auto& close = Button(card, "Close", At(anchor::kBottom, {0, 30}, {260, kControlHeight}),
                         {.label = "Close", .emphasis = Emphasis::Primary}, {});
    panel.Wire({message, close});
    ClickOnCancel(close);
    MakeNavigable(panel, kErrorSnapLayer, close.Owner());
}

}  // namespace

void AddSystemScreens(Object& uiRoot) {
    RectTransform& loading = NewCanvas(uiRoot, "Loading Screens", order::kLoading);
    AddLoading(loading);
    AddBigLoading(loading);
    AddError(NewCanvas(uiRoot, "Error Screen", order::kError));
}

}  // namespace korvel::content
