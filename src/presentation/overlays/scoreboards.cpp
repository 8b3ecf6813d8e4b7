#include "presentation/overlays/scoreboards.h"

#include "foundation/startup/front_end_services.h"
#include "presentation/graphics/kit_material.h"

namespace korvel::presentation {

void ScoreboardPanel::OnEnable() {
    EventPanel::OnEnable();
    EventManager::Subscribe(*this, &ScoreboardPanel::GameTimeUpdate);
    EventManager::Subscribe(*this, &ScoreboardPanel::GoalScored);
    EventManager::Subscribe(*this, &ScoreboardPanel::FirstWhistle);
    EventManager::Subscribe(*this, &ScoreboardPanel::FinalWhistle);
}

void ScoreboardPanel::OnDisable() {
    EventPanel::OnDisable();
    EventManager::UnSubscribe(*this, &ScoreboardPanel::GameTimeUpdate);
    EventManager::UnSubscribe(*this, &ScoreboardPanel::GoalScored);
    EventManager::UnSubscribe(*this, &ScoreboardPanel::FirstWhistle);
    EventManager::UnSubscribe(*this, &ScoreboardPanel::FinalWhistle);
}

void ScoreboardPanel::OnEventCalled(const UpcomingMatchEvent* event) {
    timeCounter->text.clear();
    if (event == nullptr) return;
    scores_ = {};
    for (const int side : {0, 1}) {
        teamNames[side]->text = ToUpper(event->details.GetTeam(side == 1)->TeamName);
        scoreTexts[side]->text.clear();
    }
}

void ScoreboardPanel::GameTimeUpdate(const GameTimeEvent& event) {
    const int seconds = static_cast<int>(event.GameTime * 60.0f);
    timeCounter->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void ScoreboardPanel::GoalScored(const GoalScoredEvent& event) {
    scoreTexts[event.Side]->text = std::to_string(++scores_[event.Side]);
}

void ScoreboardPanel::FirstWhistle(const FirstWhistleEvent&) {
    for (const int side : {0, 1}) scoreTexts[side]->text = std::to_string(scores_[side]);
}

void LiveScoreboardPanel::OnEnable() {
    ScoreboardPanel::OnEnable();
    EventManager::Subscribe(*this, &LiveScoreboardPanel::ShowScoreboard);
    EventManager::Subscribe(*this, &LiveScoreboardPanel::MatchKitsUpdate);
}

void LiveScoreboardPanel::OnDisable() {
    ScoreboardPanel::OnDisable();
    EventManager::UnSubscribe(*this, &LiveScoreboardPanel::ShowScoreboard);
    EventManager::UnSubscribe(*this, &LiveScoreboardPanel::MatchKitsUpdate);
}

void LiveScoreboardPanel::ShowScoreboard(const ShowScoreboardEvent* event) {
    if (event == nullptr) return Disappear();
    Appear();
}

Task<> LiveScoreboardPanel::ShowKits(BothSides<KitEntry> kits) {
    Log::Info("Matchkitsupdate");
    for (int side = 0; side < 2; ++side) {
        teamColors[side]->material =
            co_await TeamLogoMaterial::Current().GetScoreboardMaterial(kits[side].Color1, kits[side].Color2);
    }
}

Task<> ScoreboardScorerMember::SetMember(std::shared_ptr<const PlayerEntry> member) {
    member_ = std::move(member);
    scorerNameText->text = member_ ? member_->Name : "";
    co_return;
}

void ScoreboardScorerMember::SetMinute(int minute) { minuteText->text = fmt::format("{}'", minute); }

void BigScorePanel::OnEnable() {
    ScoreboardPanel::OnEnable();
    EventManager::Subscribe(*this, &BigScorePanel::OnGoalScored);
    EventManager::Subscribe(*this, &BigScorePanel::OnInfoBoard);
    EventManager::Subscribe(*this, &BigScorePanel::Kickoff);
}

void BigScorePanel::OnDisable() {
    ScoreboardPanel::OnDisable();
    EventManager::UnSubscribe(*this, &BigScorePanel::OnGoalScored);
    EventManager::UnSubscribe(*this, &BigScorePanel::OnInfoBoard);
    EventManager::UnSubscribe(*this, &BigScorePanel::Kickoff);
}

void BigScorePanel::OnEventCalled(const UpcomingMatchEvent* event) {
    if (event == nullptr) return;
    ScoreboardPanel::OnEventCalled(event);
    if (scorerPools_.empty()) BuildPools();
    for (const int side : {0, 1}) {
        ShowLogo(*teamLogos[side], *event->details.GetTeam(side == 1));
        for (const auto& row : GoalsOf(side)) row->MarkAsDeactive();
    }
}

void BigScorePanel::BuildPools() {
    for (const RectTransform* holder : scorerHolders) {
        ScorerPool& pool = scorerPools_.emplace_back(scorerElementAsset, holder->Owner());
        for (int i = 0; i < MAX_GOAL_PER_TEAM; ++i) {
            Object& row = Scene::Instantiate(scorerElementAsset, &holder->Owner());
            row.SetActive(false);
            pool.Add(*row.Get<ScoreboardScorerMember>());
        }
    }
}

/// Oldest first, which is the order of the rows in their holder.
std::vector<Handle<ScoreboardScorerMember>> BigScorePanel::GoalsOf(int side) const {
    std::vector<Handle<ScoreboardScorerMember>> goals;
    for (const RectTransform* child : scorerHolders[side]->Children()) {
        auto* row = child->Owner().Get<ScoreboardScorerMember>();
        if (row != nullptr && row->IsActive()) goals.emplace_back(row);
    }
    return goals;
}

void BigScorePanel::OnGoalScored(const GoalScoredEvent& event) {
    if (scorerPools_.empty() || event.Scorer == nullptr) return;
    Run(AddScorer(event.Side, std::make_shared<PlayerEntry>(*event.Scorer), event.Minute));
}

Task<> BigScorePanel::AddScorer(int side, std::shared_ptr<const PlayerEntry> scorer, int minute) {
    ScoreboardScorerMember* row = scorerPools_[side].Get();
    if (row == nullptr) co_return;
    co_await row->SetMember(scorer);
    row->SetMinute(minute);
    row->MarkAsActive();
    row->TargetElement->GetRect().BringToFront();
    scorerHolders[side]->scale = Vec2(Clamp01(static_cast<float>(rowsThatFit) / GoalsOf(side).size()));
}

void BigScorePanel::OnInfoBoard(const InfoboardEvent* event) {
    showing_.CancelAll();
    if (event != nullptr) {
        for (const int side : {0, 1}) showing_.Run(RevealScorers(side));
        return Appear();
    }
    for (const ScorerPool& pool : scorerPools_) {
        for (const auto& row : pool.Members()) row->TargetElement->Disappear();
    }
    Disappear();
}

Task<> BigScorePanel::RevealScorers(int side) {
    const auto goals = GoalsOf(side);
    for (const auto& row : goals) {
        co_await Delay(200ms);
        if (row) row->TargetElement->Appear();
    }
}

Task<> BigScorePanel::ShowBriefly() {
    Appear();
    co_await Delay(3000ms);
    Disappear();
}

Task<> FinalWhistlePanel::CloseTheBroadcast() {
    EventManager::TriggerNone<ShowScoreboardEvent>();
    EventManager::Trigger(InfoboardEvent{});
    co_await Delay(kShowStatisticsAfter);
    EventManager::Trigger(MatchStatisticsEvent{});
    Log::Info("My Ads Implementation Test ========== Game Over Panel");
    Ads().ShowInterstitialAd();
}

}  // namespace korvel::presentation
