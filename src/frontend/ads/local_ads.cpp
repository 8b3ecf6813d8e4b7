/*
 * Simulates two ad networks and a consent service with objects of the scene. A request waits a
 * fixed latency, then succeeds or fails by `failEveryLoad`; showing an ad or the form activates an
 * object and waits until something deactivates it. The objects come from the current
 * `LocalAdScreens`, whose `CloseCard` and `AnswerConsent` deactivate them and so end the waiting
 * tasks. Both networks share the one card.
 */
#include "frontend/ads/local_ads.h"

#include "foundation/data/preference_keys.h"
#include "frontend/ads/ads_manager.h"

namespace korvel::frontend {
namespace {

/// How long a stand-in takes over a request, as a network would.
constexpr auto kLatency = 200ms;

Task<bool> Fetch() {
    co_await Delay(kLatency);
    co_return !AdSettings::Current().failEveryLoad;
}

// Polls once a frame, so whoever switches the object off ends the wait. The handle is tested
// before each use because the object may be destroyed while the task is suspended, and that ends
// the wait too.
Task<> ShowUntilClosed(Handle<Object> screen) {
    screen->SetActive(true);
    while (screen && screen->IsActiveSelf()) co_await NextFrame();
}

Task<AdEnding> ShowCard(std::string caption) {
    LocalAdScreens* screens = LocalAdScreens::Current();
    if (screens == nullptr) co_return AdEnding::FailedToShow;
    screens->Screens().cardCaption.text = std::move(caption);
    co_await ShowUntilClosed(&screens->Screens().card);
    co_return AdEnding::Closed;
}

class LocalAd : public IFullScreenAd {
public:
    explicit LocalAd(std::string unitId) : unitId_(std::move(unitId)) {}

    bool CanShow() const override { return !isSpent_; }
    Task<AdEnding> Show() override {
        // `Show` is no coroutine itself, so the ad is spent within the call and `CanShow` already
        // refuses it while its card is up. One load gives one showing.
        isSpent_ = true;
        return ShowCard(unitId_);
    }

private:
    std::string unitId_;
    bool isSpent_ = false;
};

class LocalBanner : public IBannerView {
    void SetShown(bool isShown) override {
        if (LocalAdScreens* screens = LocalAdScreens::Current()) screens->Screens().banner.SetActive(isShown);
    }
};

class LocalFirstNetwork : public IFirstAdNetwork {
    std::string TestUnit(AdFormat format) const override { return fmt::format("Test unit: {}", format); }
    Task<> Initialize() override { co_await Delay(kLatency); }

    Task<std::shared_ptr<IFullScreenAd>> LoadAd(AdFormat, std::string unitId) override {
        const bool isLoaded = co_await Fetch();
        // Null stands for a failed load, which `AdsManager::CanShow` tests for.
        co_return isLoaded ? std::make_shared<LocalAd>(unitId) : nullptr;
    }

    Task<std::shared_ptr<IBannerView>> LoadBanner(std::string) override {
        const bool isLoaded = co_await Fetch();
        co_return isLoaded ? std::make_shared<LocalBanner>() : nullptr;
    }
};

class LocalSecondNetwork : public ISecondAdNetwork {
    Task<bool> Initialize(std::string, bool) override { return Fetch(); }
    Task<bool> Load(std::string) override { return Fetch(); }
    Task<AdEnding> Show(std::string placement) override { return ShowCard(std::move(placement)); }
};

class LocalConsentService : public IConsentService {
    static Task<Error> Succeed() {
        co_await Delay(kLatency);
        co_return std::nullopt;
    }

    Task<Error> UpdateConsentInfo(Request) override { return Succeed(); }
    Task<Error> LoadForm() override { return Succeed(); }
    /// A game without ads has nothing to ask about.
    bool IsFormAvailable() const override { return !AdSettings::Current().failEveryLoad; }

    // A refusal counts as obtained too: the status tells whether the player has answered, not what
    // they said.
    Status ConsentStatus() const override {
        return prefs::kConsentAnswer.Get() == prefs::ConsentAnswer::None ? Status::Required : Status::Obtained;
    }

    // Success means only that the form is gone; whether an answer was stored is for
    // `ConsentStatus` to tell.
    Task<Error> ShowForm() override {
        LocalAdScreens* screens = LocalAdScreens::Current();
        if (screens == nullptr) co_return "There is no consent form to show.";
        co_await ShowUntilClosed(&screens->Screens().consentForm);
        co_return std::nullopt;
    }
};

}  // namespace

void LocalAdScreens::AnswerConsent(bool isGiven) {
    prefs::kConsentAnswer.Set(isGiven ? prefs::ConsentAnswer::Given : prefs::ConsentAnswer::Refused);
    // Hiding the form lets `ShowForm` finish, so the answer is stored by the time its caller goes
    // on.
    parts_->consentForm.SetActive(false);
}

void ProvideLocalAdNetworks() {
    Service<IFirstAdNetwork>::Provide(std::make_unique<LocalFirstNetwork>());
    Service<ISecondAdNetwork>::Provide(std::make_unique<LocalSecondNetwork>());
    Service<IConsentService>::Provide(std::make_unique<LocalConsentService>());
}

}  // namespace korvel::frontend
