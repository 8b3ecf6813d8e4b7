/*
 * Loads and shows ads from two networks, and gathers the user's consent. Both networks start
 * independently, and each loads its ads once it is initialized. An interstitial comes from the
 * first network if that can show one, otherwise from the second. Full-screen showings mark the
 * screen as taken, then wait until the consent form, whose state is shared through RunState, is
 * down.
 */
#include "frontend/ads/ads_manager.h"

#include "engine/core/run_state.h"
#include "engine/platform/device.h"

namespace korvel::frontend {
namespace {

/// The warning before an interstitial, in real time.
constexpr auto kLeadIn = 2s;
/// A device with no more memory than this (MB) gets interstitials without video.
constexpr int kLittleMemory = 3072;

/// A full-screen ad that came while the consent form is up would lie over it and take the tap meant for the answer.
struct ConsentForm {
    bool isUp = false;
};

/// Marks the form as up for as long as it lives, however the showing ends.
class ShowingConsentForm {
public:
    ShowingConsentForm() { RunState<ConsentForm>().isUp = true; }
    // A copy's destructor would lower the flag while the form is still up.
    ShowingConsentForm(const ShowingConsentForm&) = delete;
    ShowingConsentForm& operator=(const ShowingConsentForm&) = delete;
    ~ShowingConsentForm() { RunState<ConsentForm>().isUp = false; }
};

// Checks once per frame, and ends without waiting when no form is up.
Task<> UntilConsentIsAnswered() {
    while (RunState<ConsentForm>().isUp) co_await NextFrame();
}

IFirstAdNetwork& FirstNetwork() { return Service<IFirstAdNetwork>::Get(); }
ISecondAdNetwork& SecondNetwork() { return Service<ISecondAdNetwork>::Get(); }

// Looks the manager up on each call, so a call made while there is none does nothing. The
// interstitial runs as a task of the manager, and the caller does not wait for it.
class AdService : public IAdService {
    void ShowBanner() override {
        if (AdsManager* ads = AdsManager::Current()) ads->ShowBanner();
    }
    void HideBanner() override {
        if (AdsManager* ads = AdsManager::Current()) ads->HideBanner();
    }
    void ShowInterstitialAd() override {
        if (AdsManager* ads = AdsManager::Current()) ads->Run(ads->ShowInterstitialAd());
    }
};

}  // namespace

void ReadData(const Data& data, AdSettings& settings) {
    data.Read("failEveryLoad", settings.failEveryLoad);
    data.Read("enableTestMode", settings.enableTestMode);
    data.Require("appOpenID", settings.appOpenID);
    data.Require("bannerID", settings.bannerID);
    data.Require("interstitialID", settings.interstitialID);
    data.Require("staticInterstitialID", settings.staticInterstitialID);
    data.Require("rewardedID", settings.rewardedID);
    data.Require("gameID", settings.gameID);
    data.Read("videoPlacement", settings.videoPlacement);
    data.Read("rewardedVideoPlacement", settings.rewardedVideoPlacement);
    data.Read("consentTestDevices", settings.consentTestDevices);
}

std::unique_ptr<IAdService> AdsManager::MakeService() { return std::make_unique<AdService>(); }

void AdsManager::Start() {
    // The names must be set before the second network starts, because LoadPlacement passes them
    // on.
    secondInterstitial_.name = AdSettings::Current().videoPlacement;
    secondRewarded_.name = AdSettings::Current().rewardedVideoPlacement;
    Run(StartFirstNetwork());
    Run(StartSecondNetwork());
}

Task<> AdsManager::StartFirstNetwork() {
    co_await FirstNetwork().Initialize();
    // Each load is its own task, so a slow or failed one does not hold up the others.
    Run(LoadBannerAd());
    Run(LoadInterstitialAd());
    Run(LoadRewardedAd());
    Run(LoadAppOpenAd());
}

Task<> AdsManager::StartSecondNetwork() {
    const AdSettings& settings = AdSettings::Current();
    const bool isReady = co_await SecondNetwork().Initialize(settings.gameID, settings.enableTestMode);
    if (!isReady) co_return;
    Run(LoadPlacement(secondInterstitial_));
    Run(LoadPlacement(secondRewarded_));
}

std::string AdsManager::UnitFor(AdFormat format) const {
    const AdSettings& settings = AdSettings::Current();
    // Test mode overrides every configured unit, including the choice by memory below.
    if (settings.enableTestMode) return FirstNetwork().TestUnit(format);
    switch (format) {
        case AdFormat::AppOpen: return settings.appOpenID;
        case AdFormat::Banner: return settings.bannerID;
        case AdFormat::Rewarded: return settings.rewardedID;
        case AdFormat::Interstitial: break;
    }
    // Only interstitials get here. A device reporting 3072 MB gets the static unit, one reporting
    // 3073 the ordinary one.
    return device::MemoryMegabytes() <= kLittleMemory ? settings.staticInterstitialID : settings.interstitialID;
}

Task<> AdsManager::LoadBannerAd() { bannerView_ = co_await FirstNetwork().LoadBanner(UnitFor(AdFormat::Banner)); }

Task<> AdsManager::LoadAd(AdFormat format, std::shared_ptr<IFullScreenAd>& held) {
    // The old ad is dropped before the wait, so it cannot be offered again while its successor
    // loads; a failed load leaves null. The reference is written after the wait, so what it refers
    // to must outlive the task.
    held.reset();
    held = co_await FirstNetwork().LoadAd(format, UnitFor(format));
}

Task<> AdsManager::LoadPlacement(Placement& placement) {
    // Not ready until the network confirms the new load, and still not ready if that fails.
    placement.isReady = false;
    placement.isReady = co_await SecondNetwork().Load(placement.name);
}

void AdsManager::SetBannerShown(bool isShown) {
    // Without a loaded banner the canvas is left alone too, so the two change together.
    if (!bannerView_) return;
    bannerView_->SetShown(isShown);
    parts_->bannerAdCanvas.SetActive(isShown);
}

Task<> AdsManager::ShowAppOpenAd() {
    if (!CanShow(appOpenAd_)) co_return;
    log::Info(log::kFrontend, "ShowAppOpenAd ACTIVATED");
    co_await Show(appOpenAd_);
}

Task<> AdsManager::ShowInterstitialAd() {
    // Not a coroutine: the network is chosen at the moment of the call, and the chosen task is
    // handed back.
    return CanShow(interstitialAd_) ? ShowInterstitialAdNow() : ShowNonRewardedAd();
}

Task<> AdsManager::ShowInterstitialAdNow() {
    log::Info(log::kFrontend, "ShowInterstitialAd ACTIVATED");
    // Taken before the first wait, so that the consent wait and the lead-in are covered as well;
    // Show sets it again and clears it at the end.
    isScreenTaken_ = true;
    co_await UntilConsentIsAnswered();
    parts_->loadingADCanvas.SetActive(true);
    co_await Delay(kLeadIn);
    co_await Show(interstitialAd_);
    parts_->loadingADCanvas.SetActive(false);
    // The ending is not looked at: a new ad is loaded whether this one was closed or failed to
    // show.
    Run(LoadInterstitialAd());
}

Task<> AdsManager::ShowNonRewardedAd() {
    // The check here only guards the log line; ShowPlacement makes its own and ends at once if
    // nothing can be shown.
    if (CanShow(secondInterstitial_)) log::Info(log::kFrontend, "ShowNonRewardedAd ACTIVATED");
    return ShowPlacement(secondInterstitial_);
}

Task<> AdsManager::ShowFirstRewardedAd() {
    if (!CanShow(rewardedAd_)) co_return;
    const AdEnding ending = co_await Show(rewardedAd_);
    // Unlike the interstitial, this is replaced only after it was closed.
    if (ending == AdEnding::Closed) Run(LoadRewardedAd());
}

// The ad is taken by value, so this task keeps it alive even if the manager's own pointer is reset
// during the showing.
Task<AdEnding> AdsManager::Show(std::shared_ptr<IFullScreenAd> ad) {
    isScreenTaken_ = true;
    co_await UntilConsentIsAnswered();
    const AdEnding ending = co_await ad->Show();
    isScreenTaken_ = false;
    co_return ending;
}

Task<> AdsManager::ShowPlacement(Placement& placement) {
    if (!CanShow(placement)) co_return;
    isScreenTaken_ = true;
    co_await UntilConsentIsAnswered();
    co_await SecondNetwork().Show(placement.name);
    isScreenTaken_ = false;
    // Reloads after either ending. LoadPlacement also withdraws the ready mark of the placement
    // just used.
    Run(LoadPlacement(placement));
}

Task<> GDPRScript::GatherConsent() {
    IConsentService& consent = Service<IConsentService>::Get();
    const IConsentService::Request request{.debugGeography = IConsentService::DebugGeography::EEA,
                                           .testDeviceIds = AdSettings::Current().consentTestDevices};
    IConsentService::Error error = co_await consent.UpdateConsentInfo(request);
    // With no error and no form on offer there is nothing to ask. An error skips the loop and is
    // logged at the end.
    if (!error && !consent.IsFormAvailable()) co_return;
    // A fresh form is held after each showing, and shown again for as long as consent is still required.
    while (!error) {
        error = co_await consent.LoadForm();
        // If consent is required, the first pass shows the form. Once answered, the second pass
        // loads another, finds the status is no longer Required and stops with that form held.
        if (error || consent.ConsentStatus() != IConsentService::Status::Required) break;
        // Lives for one pass of the loop, so the flag is lowered before the next form loads and
        // waiting ads may go on.
        const ShowingConsentForm showing;
        error = co_await consent.ShowForm();
    }
    if (error) log::Error(log::kFrontend, "{}", *error);
}

}  // namespace korvel::frontend
