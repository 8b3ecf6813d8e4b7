#pragma once

#include <optional>

#include "engine/ui/text.h"
#include "foundation/events/ui_events.h"
#include "ui/panels/panel.h"

namespace korvel::ui {

class InteractiveUIElement;

/// Covers the screen while a match loads, and stays for a second more so that the stadium has settled when it lifts.
/// While the match's own files are still arriving, it says how much of them has.
class BigLoadingPanel : public EventPanel<BigLoadingEvent> {
public:
    void Wire(Text& loadingText) { loadingText_ = &loadingText; }

protected:
    void OnEventCalled(const BigLoadingEvent* eventObject) override;

private:
    Task<> DisappearSoon();
    Task<> CountMatchFiles();

    Text* loadingText_ = nullptr;
};

class ErrorPanel : public EventPanel<ErrorEvent> {
public:
    /// What its builder made for it.
    struct Parts {
        Text& errorMessageText;
        InteractiveUIElement& closeButton;
    };

    void Wire(const Parts& parts) { parts_.emplace(parts); }
    /// What its builder wired it to, for a test to read.
    const Parts& Wiring() const { return *parts_; }

    void OnCreate() override;

protected:
    void OnEventCalled(const ErrorEvent* eventObject) override;

private:
    std::optional<Parts> parts_;
};

/// The snap cursor is off for as long as this shows.
class LoadingPanel : public EventPanel<LoadingEvent> {
public:
    /// What its builder made for it.
    struct Parts {
        Text& loadingText;
        /// Holds the message; hidden when there is none.
        Object& infoPanel;
    };

    void Wire(const Parts& parts) { parts_.emplace(parts); }

protected:
    void OnAppearing() override;
    void OnDisappeared() override;
    void OnEventCalled(const LoadingEvent* eventObject) override;

private:
    std::optional<Parts> parts_;
};

}  // namespace korvel::ui
