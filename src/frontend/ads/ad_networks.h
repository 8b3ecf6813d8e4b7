#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/task.h"

// What the ad service needs from two advertising networks and a consent service. Each is reached through `Service`.
namespace korvel::frontend {

KORVEL_ENUM(AdFormat, AppOpen, Banner, Interstitial, Rewarded);

/// How a full-screen ad came to its end.
enum class AdEnding { Closed, FailedToShow };

/// A loaded ad, good for one showing.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    virtual bool CanShow() const = 0;
    virtual Task<AdEnding> Show() = 0;
};

/// A loaded banner of the standard size, at the top right of the screen. It starts hidden.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    virtual void SetShown(bool isShown) = 0;
};

/// Serves ads by unit. A load that fails gives null.
class IFirstAdNetwork {
public:
    virtual ~IFirstAdNetwork() = default;

    virtual std::string TestUnit(AdFormat format) const = 0;
    virtual Task<> Initialize() = 0;
    virtual Task<std::shared_ptr<IFullScreenAd>> LoadAd(AdFormat format, std::string unitId) = 0;
    virtual Task<std::shared_ptr<IBannerView>> LoadBanner(std::string unitId) = 0;
};

/// Serves ads by placement. False stands for failure.
class ISecondAdNetwork {
public:
    virtual ~ISecondAdNetwork() = default;

    virtual Task<bool> Initialize(std::string gameId, bool isTestMode) = 0;
    virtual Task<bool> Load(std::string placement) = 0;
    virtual Task<AdEnding> Show(std::string placement) = 0;
};

class IConsentService {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    enum class DebugGeography { Disabled, EEA };

    struct Request {
        bool isUnderAgeOfConsent = false;
        DebugGeography debugGeography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceIds;
    };

    /// What went wrong, if anything did.
    using Error = std::optional<std::string>;

    virtual ~IConsentService() = default;

    virtual Task<Error> UpdateConsentInfo(Request request) = 0;
    virtual Status ConsentStatus() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual Task<Error> LoadForm() = 0;
    /// Shows the form loaded last, and ends when it is dismissed.
    virtual Task<Error> ShowForm() = 0;
};

}  // namespace korvel::frontend
