/*
 * Keeps the match boards in step with the event bus: names, score and clock on each, kit colours
 * on the small one, logos and scorers on the large one. ScoreboardPanel does the shared part and
 * the derived panels extend it. A fixture resets a board, and goals then raise a score that the
 * board counts for itself. The large board also has a pool of scorer rows for each side, filled as
 * goals are announced and revealed when an InfoboardEvent calls the board up. After the final
 * whistle CloseTheBroadcast steers the boards only by triggering events.
 */
#include "presentation/overlays/scoreboards.h"

#include "foundation/startup/front_end_services.h"
#include "presentation/graphics/kit_material.h"

namespace korvel::presentation {

void ScoreboardPanel::OnEnable() {
    EventPanel::OnEnable();
    event_manager::Subscribe(*this, &ScoreboardPanel::GameTimeUpdate);
    event_manager::Subscribe(*this, &ScoreboardPanel::GoalScored);
    event_manager::Subscribe(*this, &ScoreboardPanel::FirstWhistle);
    event_manager::Subscribe(*this, &ScoreboardPanel::FinalWhistle);
}

void ScoreboardPanel::OnDisable() {
    EventPanel::OnDisable();
    event_manager::UnSubscribe(*this, &ScoreboardPanel::GameTimeUpdate);
    event_manager::UnSubscribe(*this, &ScoreboardPanel::GoalScored);
    event_manager::UnSubscribe(*this, &ScoreboardPanel::FirstWhistle);
    event_manager::UnSubscribe(*this, &ScoreboardPanel::FinalWhistle);
}

// The clock is cleared even without a fixture, while names and score then stay as they are. With
// one, the score is left blank, not 0, until FirstWhistle writes it.
void ScoreboardPanel::OnEventCalled(const UpcomingMatchEvent* event) {
    board_->timeCounter.text.clear();
    if (event == nullptr) return;
    scores_ = {};
    for (const int side : {0, 1}) {
        board_->teamNames[side].get().text = ToUpper(event->details.GetTeam(side == 1)->teamName);
        board_->scoreTexts[side].get().text.clear();
    }
}

void ScoreboardPanel::GameTimeUpdate(const GameTimeEvent& event) {
    // gameTime is in minutes: 12.5 gives 750 seconds and shows as 12:30.
    const int seconds = static_cast<int>(event.gameTime * 60.0f);
    board_->timeCounter.text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void ScoreboardPanel::GoalScored(const GoalScoredEvent& event) {
    board_->scoreTexts[event.homeOrAway].get().text = std::to_string(++scores_[event.homeOrAway]);
}

void ScoreboardPanel::FirstWhistle(const FirstWhistleEvent&) {
    for (const int side : {0, 1}) board_->scoreTexts[side].get().text = std::to_string(scores_[side]);
}

void LiveScoreboardPanel::OnEnable() {
    ScoreboardPanel::OnEnable();
    event_manager::Subscribe(*this, &LiveScoreboardPanel::ShowScoreboard);
    event_manager::Subscribe(*this, &LiveScoreboardPanel::MatchKitsUpdate);
}

void LiveScoreboardPanel::OnDisable() {
    ScoreboardPanel::OnDisable();
    event_manager::UnSubscribe(*this, &LiveScoreboardPanel::ShowScoreboard);
    event_manager::UnSubscribe(*this, &LiveScoreboardPanel::MatchKitsUpdate);
}

void LiveScoreboardPanel::ShowScoreboard(const ShowScoreboardEvent* event) {
    if (event == nullptr) return Disappear();
    Appear();
}

// The kits are taken by value because the coroutine waits for each material in turn and may
// outlast the event.
Task<> LiveScoreboardPanel::ShowKits(BothSides<KitEntry> kits) {
    log::Info(log::kPresentation, "Matchkitsupdate");
    for (int side = 0; side < 2; ++side) {
        parts_->teamColors[side].get().material =
            co_await TeamLogoMaterial::Current().GetScoreboardMaterial(kits[side].color1, kits[side].color2);
    }
}

Task<> ScoreboardScorerMember::SetMember(std::shared_ptr<const PlayerEntry> member) {
    member_ = std::move(member);
    parts_.scorerNameText.text = member_ ? member_->name : "";
    co_return;
}

void ScoreboardScorerMember::SetMinute(int minute) { parts_.minuteText.text = fmt::format("{}'", minute); }

void BigScorePanel::OnEnable() {
    ScoreboardPanel::OnEnable();
    event_manager::Subscribe(*this, &BigScorePanel::OnGoalScored);
    event_manager::Subscribe(*this, &BigScorePanel::OnInfoBoard);
    event_manager::Subscribe(*this, &BigScorePanel::Kickoff);
}

void BigScorePanel::OnDisable() {
    ScoreboardPanel::OnDisable();
    event_manager::UnSubscribe(*this, &BigScorePanel::OnGoalScored);
    event_manager::UnSubscribe(*this, &BigScorePanel::OnInfoBoard);
    event_manager::UnSubscribe(*this, &BigScorePanel::Kickoff);
}

void BigScorePanel::OnEventCalled(const UpcomingMatchEvent* event) {
    if (event == nullptr) return;
    ScoreboardPanel::OnEventCalled(event);
    // The first fixture builds the rows; later ones only release those still marked from the match
    // before.
    if (scorerPools_.empty()) BuildPools();
    for (const int side : {0, 1}) {
        ShowLogo(parts_->teamLogos[side], *event->details.GetTeam(side == 1));
        for (const auto& row : GoalsOf(side)) row->MarkAsDeactive();
    }
}

// The holders are walked home side first, so the index of a pool is its side. All 50 rows of a
// side are created here, inactive, and goals only fill them.
void BigScorePanel::BuildPools() {
    for (RectTransform& holder : parts_->scorerHolders) {
        ScorerPool& pool = scorerPools_.emplace_back(scorerElementAsset, holder.Owner());
        for (int i = 0; i < kMaxGoalPerTeam; ++i) {
            Object& row = scene::Instantiate(scorerElementAsset, &holder.Owner());
            row.SetActive(false);
            pool.Add(*row.Get<ScoreboardScorerMember>());
        }
    }
}

/// Oldest first, which is the order of the rows in their holder.
std::vector<Handle<ScoreboardScorerMember>> BigScorePanel::GoalsOf(int side) const {
    std::vector<Handle<ScoreboardScorerMember>> goals;
    for (const RectTransform* child : parts_->scorerHolders[side].get().Children()) {
        auto* row = child->Owner().Get<ScoreboardScorerMember>();
        if (row != nullptr && row->IsActive()) goals.emplace_back(row);
    }
    return goals;
}

void BigScorePanel::OnGoalScored(const GoalScoredEvent& event) {
    if (scorerPools_.empty() || event.scorer == nullptr) return;
    // The scorer is copied because AddScorer is a coroutine and may outlast the event.
    Run(AddScorer(event.homeOrAway, std::make_shared<PlayerEntry>(*event.scorer), event.minute));
}

Task<> BigScorePanel::AddScorer(int side, std::shared_ptr<const PlayerEntry> scorer, int minute) {
    ScoreboardScorerMember* row = scorerPools_[side].Get();
    // With no row to be had the goal is not listed, though ScoreboardPanel still counts it.
    if (row == nullptr) co_return;
    co_await row->SetMember(scorer);
    row->SetMinute(minute);
    row->MarkAsActive();
    // GoalsOf takes the child order in the holder for the order of the goals, so a reused row has
    // to move to the end.
    row->Element().GetRect().BringToFront();
    // The row was marked active above, so there is at least one to divide by. With 12 rows that
    // fit, 12 goals give a scale of 1 and 16 give 0.75.
    parts_->scorerHolders[side].get().scale = Vec2(Clamp01(static_cast<float>(rowsThatFit) / GoalsOf(side).size()));
}

void BigScorePanel::OnInfoBoard(const InfoboardEvent* event) {
    // A ShowBriefly that is still waiting would otherwise take the board down after this call has
    // put it up.
    showing_.CancelAll();
    if (event != nullptr) {
        for (const int side : {0, 1}) showing_.Run(RevealScorers(side));
        return Appear();
    }
    for (const ScorerPool& pool : scorerPools_) {
        for (const auto& row : pool.Members()) row->Element().Disappear();
    }
    Disappear();
}

// Works through the goals known at the start, so three of them appear after 200, 400 and 600 ms. A
// row may be gone after a wait, hence the handles and the check.
Task<> BigScorePanel::RevealScorers(int side) {
    const auto goals = GoalsOf(side);
    for (const auto& row : goals) {
        co_await Delay(200ms);
        if (row) row->Element().Appear();
    }
}

Task<> BigScorePanel::ShowBriefly() {
    Appear();
    co_await Delay(3000ms);
    Disappear();
}

Task<> FinalWhistlePanel::CloseTheBroadcast() {
    // TriggerNone reaches ShowScoreboard as a null pointer, which hides the small board. The
    // information board then has three seconds before the statistics are announced.
    event_manager::TriggerNone<ShowScoreboardEvent>();
    event_manager::Trigger(InfoboardEvent{});
    co_await Delay(kShowStatisticsAfter);
    event_manager::Trigger(MatchStatisticsEvent{});
    log::Info(log::kPresentation, "My Ads Implementation Test ========== Game Over Panel");
    Ads().ShowInterstitialAd();
}

}  // namespace korvel::presentation
