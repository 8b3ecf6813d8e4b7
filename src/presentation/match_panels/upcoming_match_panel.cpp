/*
 * Presents the next match and starts or cancels it. An event is stored and Present fills both
 * cards in turn, picks kits and only then shows the panel, with a loading message up meanwhile.
 * The stored event and the kit choices last until StartMatch, which completes the request from the
 * preferences and passes them to the match loader.
 */
#include "presentation/match_panels/upcoming_match_panel.h"

#include "foundation/data/preference_keys.h"
#include "foundation/startup/front_end_services.h"
#include "match/flow/match_engine_loader.h"
#include "presentation/graphics/kit_choice.h"

namespace korvel::presentation {

void UpcomingMatchPanel::OnEventCalled(const UpcomingMatchEvent* event) {
    // Cancelled for a null event too; otherwise a presentation still loading would open the panel
    // after it was closed.
    Cancel(presenting_);
    if (event == nullptr) return Disappear();
    eventObject_ = *event;
    presenting_ = Run(Present());
}

Task<> UpcomingMatchPanel::Present() {
    log::Info(log::kPresentation, "Upcoming match");
    event_manager::Trigger(LoadingEvent{.message = "PREPARING_MATCH"});
    co_await (*teams_)[0].get().SetTeam(*eventObject_.details.homeTeam);
    co_await (*teams_)[1].get().SetTeam(*eventObject_.details.awayTeam);
    // The kits are suggested from both teams together, and each new event replaces what the user
    // had switched.
    kits_ = SuggestKits(*eventObject_.details.homeTeam, *eventObject_.details.awayTeam);
    UpdateKits();
    Appear();
    event_manager::TriggerNone<LoadingEvent>();
}

void UpcomingMatchPanel::SwitchKit(int index) {
    // Flips this side between its two kits; the other side's choice stays as it is.
    kits_[index] = !kits_[index];
    UpdateKits();
}

void UpcomingMatchPanel::UpdateKits() {
    for (const int side : {0, 1}) {
        const KitEntry& kit = eventObject_.details.GetTeam(side == 1)->Kit(kits_[side]);
        (*teams_)[side].get().Kit().SetKit(kit.previewTexture, kit.color1, kit.color2);
    }
}

void UpcomingMatchPanel::StartMatch() {
    Disappear();
    // A reference, so the settings below go into the stored event itself, which is what the loader
    // receives.
    MatchCreateRequest& request = eventObject_.details;
    request.aiLevel = prefs::kAILevel.Get();
    // A tournament's tie is the user's team at home against his opponent, and its result is booked as the home
    // side's: the side setting is for friendlies, or he would play his opponent's half of the tie.
    request.userTeam = prefs::kGameMode.Get() == GameMode::Friendly ? prefs::kSide.Get() : UserTeam::Home;
    request.dayTime = prefs::kDayTime.Get();
    // A loader must exist by now, as the pointer is used without a check.
    match::MatchEngineLoader& loader = *match::MatchEngineLoader::Current();
    loader.Run(loader.StartMatchEngine(eventObject_, kits_[0], kits_[1]));
}

void UpcomingMatchPanel::BackToMenu() {
    Disappear();
    match::MatchEngineLoader& loader = *match::MatchEngineLoader::Current();
    loader.Run(loader.CancelMatch());
}

void UpcomingMatchPanel::MyNextAds() {
    log::Info(log::kPresentation, "My Ads Implementation Test ========== Kit Next Ad");
    Ads().ShowInterstitialAd();
}

}  // namespace korvel::presentation
