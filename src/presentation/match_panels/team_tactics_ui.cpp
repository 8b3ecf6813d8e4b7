/*
 * Shows a banner for each side when its tactic changes. TeamTacticsUI passes the event to the
 * presenter of that team, whose Set stores the preset and either opens the banner or slides the
 * marker of an open one. Slide moves and colours the marker and puts off the closing time, which
 * HideWhenSettled watches.
 */
#include "presentation/match_panels/team_tactics_ui.h"

#include "engine/core/time.h"
#include "foundation/animation/animation_query.h"
#include "match/team/game_team.h"

namespace korvel::presentation {

void TacticPresenter::Set(match::TacticPresetTypes preset) {
    parts_->tacticText.text = ToString(preset);
    tacticPreset_ = preset;
    // While the banner is opening, storing the preset is enough, because OnAppeared starts a slide
    // that reads it. A disabled presenter also just remembers it.
    if (isAppearing_ || !IsActiveAndEnabled()) return;
    if (!IsActive()) return Appear();
    StartRoutine(Slide());
}

void TacticPresenter::SetFloat(float colorPoint) {
    colorPoint_ = colorPoint;
    parts_->image.color = colorGradient.Evaluate(colorPoint);
}

void TacticPresenter::OnDisable() {
    Panel::OnDisable();
    // Both flags must fall here, as a slide cut short may never report its end. Left set, one
    // would make Set return early and the other would keep Slide waiting.
    isAppearing_ = isSliding_ = false;
}

void TacticPresenter::OnAppearing() {
    Panel::OnAppearing();
    isAppearing_ = true;
}

void TacticPresenter::OnAppeared() {
    Panel::OnAppeared();
    isAppearing_ = false;
    parts_->tacticTextPanel.Appear();
    StartRoutine(Slide());
    // An earlier wait is cancelled so that just one task can close the banner.
    Cancel(hiding_);
    hiding_ = Run(HideWhenSettled());
}

void TacticPresenter::OnDisappearing() {
    Panel::OnDisappearing();
    isAppearing_ = false;
}

Task<> TacticPresenter::Slide() {
    // Put off before the wait below, so a change that comes during a slide already keeps the
    // banner open.
    closeIn_ = Time::Now() + kLingerSeconds;
    while (isSliding_) co_await NextFrame();

    // Read after the wait, so changes that queued up behind a slide all go to the latest preset.
    const int step = Index(tacticPreset_);
    const Vec3 place(xPoints[step], marker_->GetPosition().y, 0.0f);
    // Spreads the presets evenly up to 1: with five of them, step 0 gives 0.2 and step 4 gives 1.
    const float colorPoint = static_cast<float>(step + 1) / xPoints.size();
    AnimationQuery query(MovementAction(*marker_, place, movementSpeed, movementCurve));
    query.AddToQuery(DynamicFloatAction(*this, colorPoint_, colorPoint, colorSpeed, colorCurve));
    isSliding_ = true;
    query.Start(*this, [this] { isSliding_ = false; });
}

Task<> TacticPresenter::HideWhenSettled() {
    while (closeIn_ > Time::Now()) co_await NextFrame();
    parts_->tacticTextPanel.Disappear();
    Disappear();
}

void TeamTacticsUI::OnEnable() {
    EventPanel::OnEnable();
    event_manager::Subscribe(*this, &TeamTacticsUI::FinalWhistle);
    event_manager::Subscribe(*this, &TeamTacticsUI::TeamChangedTactics);
}

void TeamTacticsUI::OnDisable() {
    EventPanel::OnDisable();
    event_manager::UnSubscribe(*this, &TeamTacticsUI::FinalWhistle);
    event_manager::UnSubscribe(*this, &TeamTacticsUI::TeamChangedTactics);
}

// The team's id is used directly as the index, so it must be 0 or 1.
void TeamTacticsUI::TeamChangedTactics(const match::TeamChangedTactic& event) {
    (*presenters_)[event.team->teamId].get().Set(event.tacticPreset);
}

}  // namespace korvel::presentation
