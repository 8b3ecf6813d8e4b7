#pragma once

#include "engine/ui/text.h"
#include "foundation/events/ui_events.h"
#include "ui/panels/panel.h"

namespace korvel::ui {

class InteractiveUIElement;

/// Covers the screen while a match loads, and stays for a second more so that the stadium has settled when it lifts.
/// While the match's own files are still arriving, it says how much of them has.
class BigLoadingPanel : public EventPanel<BigLoadingEvent> {
public:
    Text* loadingText = nullptr;

protected:
    void OnEventCalled(const BigLoadingEvent* eventObject) override;

private:
    Task<> DisappearSoon();
    Task<> CountMatchFiles();
};

class ErrorPanel : public EventPanel<ErrorEvent> {
public:
    Text* errorMessageText = nullptr;
    InteractiveUIElement* closeButton = nullptr;

    void OnCreate() override;

protected:
    void OnEventCalled(const ErrorEvent* eventObject) override;
};

/// The snap cursor is off for as long as this shows.
class LoadingPanel : public EventPanel<LoadingEvent> {
public:
    Text* loadingText = nullptr;
    /// Holds the message; hidden when there is none.
    Object* infoPanel = nullptr;

protected:
    void OnAppearing() override;
    void OnDisappeared() override;
    void OnEventCalled(const LoadingEvent* eventObject) override;
};

}  // namespace korvel::ui
