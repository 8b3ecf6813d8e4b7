/*
 * Replaces the game's ad service with one that records banner and interstitial calls, and gives
 * tests short ways to reach it and the active component of a type.
 */
#pragma once

#include "engine/scene/scene.h"
#include "foundation/events/match_events.h"
#include "foundation/events/ui_events.h"
#include "foundation/startup/front_end_services.h"
#include "harness/hands.h"
#include "support/game_test.h"

namespace korvel {

/// The real game with an ad service that only keeps count.
class MatchScreensTest : public GameTest {
protected:
    struct CountingAds : IAdService {
        void ShowBanner() override { isBannerUp = true; }
        void HideBanner() override { isBannerUp = false; }
        void ShowInterstitialAd() override { ++interstitials; }

        bool isBannerUp = false;
        int interstitials = 0;
    };

    MatchScreensTest() { Service<IAdService>::Provide(std::make_unique<CountingAds>()); }

    // The cast holds only while the service provided by the constructor is still the current one.
    static CountingAds& AdsShown() { return static_cast<CountingAds&>(Ads()); }

    template <class T>
    static T& The() {
        T* component = scene::FindActive<T>();
        // Throwing fails the test with the type's name instead of a null dereference.
        if (component == nullptr) throw std::runtime_error("There is no " + std::string(TypeName<T>()));
        return *component;
    }
};

}  // namespace korvel
