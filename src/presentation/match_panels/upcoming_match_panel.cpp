#include "presentation/match_panels/upcoming_match_panel.h"

#include "foundation/data/preference_keys.h"
#include "foundation/startup/front_end_services.h"
#include "match/flow/match_engine_loader.h"

namespace korvel::presentation {
namespace {

const KitEntry& KitOf(const TeamEntry& team, bool isAwayKit) { return isAwayKit ? team.AwayKit : team.HomeKit; }

}  // namespace

float KitContrast(const KitEntry& a, const KitEntry& b) {
    // From far away the pattern and the shorts run into the shirt.
    const auto blurred = [](const KitEntry& kit) { return Vec3(Lerp(kit.Color1, kit.Color2, 0.3f)); };
    return std::min(Distance(Vec3(a.Color1), Vec3(b.Color1)), Distance(blurred(a), blurred(b)));
}

BothSides<bool> SuggestKits(const TeamEntry& home, const TeamEntry& away) {
    constexpr BothSides<bool> kChoices[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    // Capped, so that the first choice which is clear enough wins.
    return std::ranges::max(kChoices, {}, [&](const BothSides<bool>& kits) {
        return std::min(KitContrast(KitOf(home, kits[0]), KitOf(away, kits[1])), kClearKitContrast);
    });
}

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
    request.userTeam = Prefs::kSide.Get();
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
