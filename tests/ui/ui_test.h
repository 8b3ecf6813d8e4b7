/*
 * Sets up a canvas, a snap cursor and a shared list of noted calls, with helpers that build
 * panels, boxes and buttons and send keys. Signals passed to Note add their name to the list,
 * which tests compare directly or empty with TakeCalls between steps.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/input/virtual_devices.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"
#include "ui/navigation/snap_layer.h"
#include "ui/navigation/snap_manager.h"
#include "ui/panels/panel.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::ui {

/// A snap cursor and an empty canvas whose units are pixels.
class UiTest : public EngineTest {
protected:
    static constexpr float kFadeSeconds = 0.2f;

    /// Gives a panel a hidden body that fades, and returns the body.
    static RectTransform& AddBody(Panel& panel) {
        RectTransform& body = RectTransform::Create("Body", panel.Owner());
        panel.canvasGroup = &body.Add<CanvasGroup>();
        panel.appearAnimation = {UIAnimation::Fade(*panel.canvasGroup, 1.0f, kFadeSeconds).From(0.0f)};
        panel.disappearAnimation = {UIAnimation::Fade(*panel.canvasGroup, 0.0f, kFadeSeconds)};
        // Switched off last, so the body starts hidden and appears only when the panel opens.
        body.Owner().SetActive(false);
        return body;
    }

    static RectTransform& AddBox(RectTransform& parent, std::string name, Vec2 centre) {
        // Place takes the lower left corner, so half the size is subtracted: a centre of (100,
        // 100) gives a box from 80 to 120.
        RectTransform& box = parent.AddChild(std::move(name)).Place(anchor::kBottomLeft, centre - 20.0f, {40, 40});
        box.Add<Image>().raycastTarget = true;
        return box;
    }

    /// A button that notes its clicks in `calls`.
    template <class Element = InteractiveUIElement>
    Element& AddButton(RectTransform& parent, std::string name, Vec2 centre) {
        auto& button = AddBox(parent, name, centre).Add<Element>();
        Note(button.onClick, name);
        return button;
    }

    void Note(Signal<>& signal, std::string name) {
        signal.Connect(canvas_, [this, name] { calls_.push_back(name); });
    }

    // Leaves the list empty, so the next check sees only what was noted since.
    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

    void Press(Key key) {
        virtual_devices::TapKey(key);
        // The tap takes effect in a frame, so callers can check the result straight away.
        Step();
    }

    std::string Pointed() const {
        return cursor_.CurrentPointed() != nullptr ? cursor_.CurrentPointed()->Element().Owner().Name() : "";
    }

    // The base class has started the engine before these initialisers run, so scene objects can
    // already be created.
    RectTransform& canvas_ = Object::Create("Canvas").Add<Canvas>().GetRect();
    SnapManager& cursor_ = Object::Create("Cursor").Add<SnapManager>();
    std::vector<std::string> calls_;
};

}  // namespace korvel::ui
