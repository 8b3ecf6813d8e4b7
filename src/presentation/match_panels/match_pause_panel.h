#pragma once

#include <array>
#include <optional>

#include "engine/ui/text.h"
#include "foundation/events/match_events.h"
#include "ui/panels/panel.h"
#include "ui/widgets/widgets.h"

namespace korvel::presentation {

/// The pause menu; closing it, by any path, resumes the match. It is made with the match's other screens, before the
/// stadium loads, and applies the stored quality and camera then.
class MatchPausePanel : public ui::EventPanel<MatchPauseEvent> {
public:
    static constexpr std::array kCameraTypes{"Broadcast", "Stadium", "Tele", "StadiumHigh"};

    /// What its builder made for it.
    struct Parts {
        ui::Selector& qualitySelector;
        ui::Selector& matchCameraSelector;
        Text& qualityText;
        Text& cameraText;
    };

    void Wire(const Parts& parts) { parts_.emplace(parts); }
    /// What its builder wired it to, for a test to work.
    const Parts& Wiring() const { return *parts_; }

    void MygameResume();
    static void LeaveMatch();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnEventCalled(const MatchPauseEvent* event) override;
    void OnDisappearing() override;

private:
    void SetQuality(int level);
    Task<> SetCamera(int index);
    void OnFinalWhistle(const FinalWhistleEvent&);

    std::optional<Parts> parts_;
    bool isMatchOver_ = false;
};

}  // namespace korvel::presentation
