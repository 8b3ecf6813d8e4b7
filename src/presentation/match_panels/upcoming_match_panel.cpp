#include "presentation/match_panels/upcoming_match_panel.h"

#include "foundation/data/preference_keys.h"
#include "foundation/startup/front_end_services.h"
#include "match/flow/match_engine_loader.h"
#include "presentation/graphics/kit_choice.h"

namespace korvel::presentation {

void UpcomingMatchPanel::OnEventCalled(const UpcomingMatchEvent* event) {
    Cancel(presenting_);
    if (event == nullptr) return Disappear();
    eventObject_ = *event;
    presenting_ = Run(Present());
}

Task<> UpcomingMatchPanel::Present() {
    Log::Info("Upcoming match");
    EventManager::Trigger(LoadingEvent{.Message = "PREPARING_MATCH"});
    co_await teams[0]->SetTeam(*eventObject_.details.homeTeam);
    co_await teams[1]->SetTeam(*eventObject_.details.awayTeam);
    kits_ = SuggestKits(*eventObject_.details.homeTeam, *eventObject_.details.awayTeam);
    UpdateKits();
    Appear();
    EventManager::TriggerNone<LoadingEvent>();
}

void UpcomingMatchPanel::SwitchKit(int index) {
    kits_[index] = !kits_[index];
    UpdateKits();
}

void UpcomingMatchPanel::UpdateKits() {
    for (const int side : {0, 1}) {
        const KitEntry& kit = KitOf(*eventObject_.details.GetTeam(side == 1), kits_[side]);
        teams[side]->kitSolver->SetKit(kit.PreviewTexture, kit.Color1, kit.Color2);
    }
}

void UpcomingMatchPanel::StartMatch() {
    Disappear();
    MatchCreateRequest& request = eventObject_.details;
    request.aiLevel = Prefs::kAILevel.Get();
    // A tournament's tie is the user's team at home against his opponent, and its result is booked as the home
    // side's: the side setting is for friendlies, or he would play his opponent's half of the tie.
    request.userTeam = Prefs::kGameMode.Get() == GameMode::Friendly ? Prefs::kSide.Get() : UserTeam::Home;
    request.dayTime = Prefs::kDayTime.Get();
    match::MatchEngineLoader& loader = *match::MatchEngineLoader::Current();
    loader.Run(loader.StartMatchEngine(eventObject_, kits_[0], kits_[1]));
}

void UpcomingMatchPanel::BackToMenu() {
    Disappear();
    match::MatchEngineLoader& loader = *match::MatchEngineLoader::Current();
    loader.Run(loader.CancelMatch());
}

void UpcomingMatchPanel::myNextAds() {
    Log::Info("My Ads Implementation Test ========== Kit Next Ad");
    Ads().ShowInterstitialAd();
}

}  // namespace korvel::presentation
