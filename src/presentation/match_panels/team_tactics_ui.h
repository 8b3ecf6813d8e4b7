#pragma once

#include "foundation/events/match_events.h"
#include "match/flow/match_events.h"
#include "presentation/overlays/team_badge.h"
#include "ui/panels/panel.h"

namespace korvel::presentation {

/// The banner that names a side's tactic, with a marker on the scale from caution to attack.
class TacticPresenter : public ui::Panel, public IDynamicFloat {
public:
    /// Scaled seconds from the last change until it hides.
    static constexpr float kLingerSeconds = 4.0f;

    /// What its builder made for it.
    struct Parts {
        Text& tacticText;
        ui::Panel& tacticTextPanel;
        /// The marker.
        Image& image;
    };

    /// The marker's anchored x for each preset.
    std::array<float, kEnumCount<match::TacticPresetTypes>> xPoints{};
    AnimationCurve movementCurve = AnimationCurve::EaseInOut();
    float movementSpeed = 3.0f;
    Gradient colorGradient;
    AnimationCurve colorCurve = AnimationCurve::EaseInOut();
    float colorSpeed = 3.0f;

    void Wire(const Parts& parts) { parts_.emplace(parts); }
    /// What its builder wired it to, for a test to read.
    const Parts& Wiring() const { return *parts_; }
    void Set(match::TacticPresetTypes preset);

    /// The marker's point on the colour gradient.
    float GetFloat() const override { return colorPoint_; }
    void SetFloat(float colorPoint) override;

    void OnCreate() override { marker_.emplace(parts_->image.GetRect()); }
    void OnDisable() override;

protected:
    void OnAppearing() override;
    void OnAppeared() override;
    void OnDisappearing() override;

private:
    Task<> Slide();
    Task<> HideWhenSettled();

    std::optional<Parts> parts_;
    std::optional<ui::UIRectMovementAnimation> marker_;
    match::TacticPresetTypes tacticPreset_ = match::TacticPresetTypes::Balanced;
    TaskId hiding_{};
    float closeIn_ = 0.0f;
    float colorPoint_ = 0.0f;
    bool isAppearing_ = false;
    bool isSliding_ = false;
};

class TeamTacticsUI : public ui::EventPanel<MatchInitializationCompletedEvent> {
public:
    void Wire(const BothSides<std::reference_wrapper<TacticPresenter>>& presenters) { presenters_.emplace(presenters); }
    /// What its builder wired it to, for a test to read.
    const BothSides<std::reference_wrapper<TacticPresenter>>& Wiring() const { return *presenters_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnEventCalled(const MatchInitializationCompletedEvent*) override { Appear(); }

private:
    void FinalWhistle(const FinalWhistleEvent&) { Disappear(); }
    void TeamChangedTactics(const match::TeamChangedTactic& event);

    std::optional<BothSides<std::reference_wrapper<TacticPresenter>>> presenters_;
};

}  // namespace korvel::presentation
