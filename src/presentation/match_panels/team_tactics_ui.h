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

    Text* tacticText = nullptr;
    ui::Panel* tacticTextPanel = nullptr;
    /// The marker, and its anchored x for each preset.
    Image* image = nullptr;
    std::array<float, kEnumCount<match::TacticPresetTypes>> xPoints{};
    AnimationCurve movementCurve = AnimationCurve::EaseInOut();
    float movementSpeed = 3.0f;
    Gradient colorGradient;
    AnimationCurve colorCurve = AnimationCurve::EaseInOut();
    float colorSpeed = 3.0f;

    void Set(match::TacticPresetTypes preset);

    /// The marker's point on the colour gradient.
    float GetFloat() const override { return colorPoint_; }
    void SetFloat(float colorPoint) override;

    void OnCreate() override { marker_.emplace(image->GetRect()); }
    void OnDisable() override;

protected:
    void OnAppearing() override;
    void OnAppeared() override;
    void OnDisappearing() override;

private:
    Task<> Slide();
    Task<> HideWhenSettled();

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
    BothSides<TacticPresenter*> presenters{};

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnEventCalled(const MatchInitializationCompletedEvent*) override { Appear(); }

private:
    void FinalWhistle(const FinalWhistleEvent&) { Disappear(); }
    void TeamChangedTactics(const match::TeamChangedTactic& event);
};

}  // namespace korvel::presentation
