/*
 * Opens and closes the status screens from events: a record opens a screen and fills in its text,
 * and null closes it. The loading screen also takes the snap cursor away while it shows, and the
 * match loading screen runs tasks for its percentage and its late closing.
 */
#include "ui/panels/status_panels.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "foundation/startup/front_end_services.h"
#include "ui/navigation/snap_manager.h"
#include "ui/widgets/interactive_element.h"

namespace korvel::ui {

void BigLoadingPanel::OnEventCalled(const BigLoadingEvent* eventObject) {
    log::Info(log::kUi, "Big loading : {}", eventObject != nullptr ? "True" : "False");
    // Only as it covers the screen: the way back from a match opens the main menu, with its banner, before it lifts.
    if (eventObject == nullptr) {
        Run(DisappearSoon());
        return;
    }
    Ads().HideBanner();
    Appear();
    Run(CountMatchFiles());
}

Task<> BigLoadingPanel::CountMatchFiles() {
    float arrived = device::MatchFilesArrived();
    if (arrived >= 1.0f) co_return;
    while (arrived < 1.0f) {
        // The cast cuts off the fraction, so 0.996 reads as 99 %.
        loadingText_->text = fmt::format("Loading {} %", static_cast<int>(arrived * 100.0f));
        co_await NextFrame();
        arrived = device::MatchFilesArrived();
    }
    loadingText_->text = "Loading";
}

Task<> BigLoadingPanel::DisappearSoon() {
    co_await Delay(1000ms);
    Disappear();
}

// The button sends the null event instead of closing the panel itself, so `OnEventCalled` remains
// the one place here that closes it.
void ErrorPanel::OnCreate() { parts_->closeButton.onClick.Connect(*this, event_manager::TriggerNone<ErrorEvent>); }

void ErrorPanel::OnEventCalled(const ErrorEvent* eventObject) {
    if (eventObject == nullptr) return Disappear();
    Appear();
    parts_->errorMessageText.text = eventObject->error;
}

void LoadingPanel::OnAppearing() {
    Panel::OnAppearing();
    SnapManager::Disable();
}

void LoadingPanel::OnDisappeared() {
    Panel::OnDisappeared();
    // This waits for the end of the closing animation, so the cursor stays off during the fade.
    SnapManager::Enable();
}

void LoadingPanel::OnEventCalled(const LoadingEvent* eventObject) {
    if (eventObject == nullptr) {
        log::Info(log::kUi, "closing loading");
        return Disappear();
    }
    log::Info(log::kUi, "opening loading");
    // On an open panel this returns at once, and the lines below still replace the message.
    Appear();
    parts_->infoPanel.SetActive(!eventObject->message.empty());
    parts_->loadingText.text = eventObject->message;
}

}  // namespace korvel::ui
