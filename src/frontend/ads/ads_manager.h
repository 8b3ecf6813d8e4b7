#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/startup/front_end_services.h"
#include "frontend/ads/ad_networks.h"
#include "frontend/lasting_service.h"

namespace korvel::frontend {

struct AdSettings : SerializedSingletonScriptable<AdSettings> {
    /// Makes the local networks fail every load, which gives a game without ads.
    bool failEveryLoad = false;
    /// Asks for the first network's test units in place of those below, and runs the second in test mode.
    bool enableTestMode = true;

    std::string appOpenID;
    std::string bannerID;
    std::string interstitialID;
    /// The interstitial for devices with little memory.
    std::string staticInterstitialID;
    std::string rewardedID;

    std::string gameID;
    std::string videoPlacement = "Interstitial_Android";
    std::string rewardedVideoPlacement = "Rewarded_Android";

    std::vector<std::string> consentTestDevices;
};

void ReadData(const Data& data, AdSettings& settings);

/// Loads the ads of both networks and shows them, one full-screen ad at a time, never over the consent form: one that
/// comes while the form is up waits for the answer. A kind whose load fails stays unavailable. Each `Task` ends when
/// its ad is over, however it ended, and at once when there is none to show.
class AdsManager : public LastingService<AdsManager> {
public:
    /// What its builder made for it.
    struct Parts {
        /// Up from the start of an interstitial's lead-in to the end of that ad.
        Object& loadingADCanvas;
        /// Up together with the banner.
        Object& bannerAdCanvas;
    };

    void Wire(const Parts& parts) { parts_.emplace(parts); }

    /// What the layers before this one call; it passes on to the current manager, if there is one.
    static std::unique_ptr<IAdService> MakeService();

    void ShowBanner() { SetBannerShown(true); }
    void HideBanner() { SetBannerShown(false); }
    Task<> ShowAppOpenAd();
    /// The first network's after a lead-in, else the second network's.
    Task<> ShowInterstitialAd();
    Task<> ShowFirstRewardedAd();
    Task<> ShowSecondRewardedAd() { return ShowPlacement(secondRewarded_); }

    void Start() override;

private:
    std::optional<Parts> parts_;

    /// One of the second network's.
    struct Placement {
        std::string name;
        bool isReady = false;
    };

    Task<> StartFirstNetwork();
    Task<> StartSecondNetwork();
    std::string UnitFor(AdFormat format) const;

    Task<> LoadBannerAd();
    Task<> LoadAppOpenAd() { return LoadAd(AdFormat::AppOpen, appOpenAd_); }
    Task<> LoadInterstitialAd() { return LoadAd(AdFormat::Interstitial, interstitialAd_); }
    Task<> LoadRewardedAd() { return LoadAd(AdFormat::Rewarded, rewardedAd_); }
    Task<> LoadAd(AdFormat format, std::shared_ptr<IFullScreenAd>& held);
    Task<> LoadPlacement(Placement& placement);

    void SetBannerShown(bool isShown);
    bool CanShow(const std::shared_ptr<IFullScreenAd>& ad) const { return !isScreenTaken_ && ad && ad->CanShow(); }
    bool CanShow(const Placement& placement) const { return !isScreenTaken_ && placement.isReady; }
    Task<> ShowInterstitialAdNow();
    Task<> ShowNonRewardedAd();
    Task<AdEnding> Show(std::shared_ptr<IFullScreenAd> ad);
    Task<> ShowPlacement(Placement& placement);

    std::shared_ptr<IBannerView> bannerView_;
    std::shared_ptr<IFullScreenAd> appOpenAd_;
    std::shared_ptr<IFullScreenAd> interstitialAd_;
    std::shared_ptr<IFullScreenAd> rewardedAd_;
    Placement secondInterstitial_;
    Placement secondRewarded_;
    /// A full-screen ad is up, or on its way.
    bool isScreenTaken_ = false;
};

/// Asks for consent for as long as the consent service requires it. Nothing waits for the answer but a full-screen ad,
/// which would otherwise cover the form.
class GDPRScript : public Component {
public:
    void Start() override { Run(GatherConsent()); }

private:
    static Task<> GatherConsent();
};

}  // namespace korvel::frontend
