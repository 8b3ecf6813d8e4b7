#pragma once

#include <string>

#include "engine/core/signal.h"
#include "foundation/events/event_manager.h"
#include "ui/panels/ui_animation.h"

namespace korvel {
struct CloseAllPanelsEvent;
}

namespace korvel::ui {

/// Base of every screen: a canvas group that opens and closes with animations. While enabled it closes on
/// `CloseAllPanelsEvent`. An override of any hook calls the base's first.
class Panel : public Component {
public:
    /// Closing deactivates this group's object, so keep it on a child, and build that child inactive.
    CanvasGroup* canvasGroup = nullptr;
    UIArrayAnimation appearAnimation;
    UIArrayAnimation disappearAnimation;
    bool dontDisableWhenDisappear = false;
    /// Names of UI sounds; empty for none.
    std::string appearSoundId;
    std::string disappearSoundId;

    Signal<> onAppearingEvent;
    Signal<> appearedEvent;
    Signal<> onDisappearingEvent;
    Signal<> disappearEvent;

    /// For trying out a screen, from a debugger, say: the next frame opens or closes it.
    bool previewAppear = false;
    bool previewDisappear = false;

    void Appear();
    void Disappear();
    /// From the start of `Appear` to the start of `Disappear`.
    bool IsActive() const { return isActive_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    virtual void OnAppearing();
    virtual void OnAppeared();
    /// The first step of closing, taken even when the panel cannot be seen.
    virtual void Deactivated();
    virtual void OnDisappearing();
    virtual void OnDisappeared();

    virtual void AppearPreview() { Appear(); }
    virtual void DisappearPreview() { Disappear(); }

private:
    void CloseAll(const CloseAllPanelsEvent*) { Disappear(); }

    bool isActive_ = false;
};

/// A screen that hears one event type while it is enabled, open or not.
template <class T>
class EventPanel : public Panel {
public:
    void OnEnable() override {
        Panel::OnEnable();
        event_manager::Subscribe(*this, &EventPanel::OnEventCalled);
    }

    void OnDisable() override {
        Panel::OnDisable();
        event_manager::UnSubscribe(*this, &EventPanel::OnEventCalled);
    }

protected:
    /// As a rule a record opens the screen and null closes it.
    virtual void OnEventCalled(const T* eventObject) = 0;
};

}  // namespace korvel::ui
