/*
 * Launches the game against scripted ad networks and a scripted consent form, and checks which ads
 * are loaded and shown, and when. LaunchWith chooses how each network behaves and installs both
 * before the launch; the scripts then write into one ledger owned by the fixture, which the tests
 * compare after stepping the game's clock. Tests that launch without it look instead for the ads,
 * the banner and the consent form as objects on the screen.
 */
#include "engine/core/time.h"
#include "foundation/data/preference_keys.h"
#include "frontend/front_end_test.h"
#include "frontend/preload/preload.h"
#include "support/log_capture.h"

namespace korvel::frontend {
namespace {

using testing::Contains;
using testing::ElementsAre;

// An Absent ad already fails to load; one that FailsToShow loads normally and only reports the
// failure when shown.
enum class Supply { Ready, Absent, FailsToShow };

/// What the networks were asked for.
struct Ledger {
    // Filled only by the first network's LoadAd; banners and the second network's loads leave no
    // entry.
    std::vector<std::string> loads;
    std::vector<std::string> showings;
};

Task<AdEnding> ShowBriefly(Supply supply, Ledger& ledger, std::string name) {
    // Noted before the supply is looked at, so a showing that fails is counted too. The name is
    // taken by value so that the coroutine owns its copy, while the ledger is only referred to and
    // must outlive the task.
    ledger.showings.push_back(name);
    if (supply == Supply::FailsToShow) co_return AdEnding::FailedToShow;
    co_await Delay(1s);
    co_return AdEnding::Closed;
}

struct ScriptedAd : IFullScreenAd {
    ScriptedAd(Supply supply, Ledger& ledger, std::string unit)
        : supply(supply), ledger(ledger), unit(std::move(unit)) {}

    bool CanShow() const override { return true; }
    Task<AdEnding> Show() override { return ShowBriefly(supply, ledger, unit); }

    Supply supply;
    Ledger& ledger;
    std::string unit;
};

struct ScriptedFirstNetwork : IFirstAdNetwork {
    ScriptedFirstNetwork(Supply supply, Ledger& ledger) : supply(supply), ledger(ledger) {}

    // The unit is named after its format, which is why the ledger can be compared with plain names
    // such as "AppOpen".
    std::string TestUnit(AdFormat format) const override { return std::string(ToString(format)); }
    Task<> Initialize() override { co_await NextFrame(); }
    Task<std::shared_ptr<IBannerView>> LoadBanner(std::string) override { co_return nullptr; }
    Task<std::shared_ptr<IFullScreenAd>> LoadAd(AdFormat, std::string unitId) override {
        // Noted first, so a request that finds no ad still counts as a load.
        ledger.loads.push_back(unitId);
        co_return supply == Supply::Absent ? nullptr : std::make_shared<ScriptedAd>(supply, ledger, unitId);
    }

    Supply supply;
    Ledger& ledger;
};

struct ScriptedSecondNetwork : ISecondAdNetwork {
    ScriptedSecondNetwork(Supply supply, Ledger& ledger) : supply(supply), ledger(ledger) {}

    Task<bool> Initialize(std::string, bool) override { co_return true; }
    Task<bool> Load(std::string) override { co_return supply != Supply::Absent; }
    Task<AdEnding> Show(std::string placement) override { return ShowBriefly(supply, ledger, placement); }

    Supply supply;
    Ledger& ledger;
};

/// A user who answers on the given showing of the form, or never.
struct ScriptedConsent : IConsentService {
    Error updateError;
    Status status = Status::Required;
    // Counted from 1, because ShowForm increments before it compares; 0 therefore never matches.
    int answeringShow = 0;
    bool isFormAvailable = true;
    int loads = 0;
    int shows = 0;

    Task<Error> UpdateConsentInfo(Request) override {
        co_await NextFrame();
        co_return updateError;
    }
    Status ConsentStatus() const override { return status; }
    bool IsFormAvailable() const override { return isFormAvailable; }
    Task<Error> LoadForm() override {
        ++loads;
        co_await NextFrame();
        co_return std::nullopt;
    }
    Task<Error> ShowForm() override {
        // A service need not go on offering a form once it has shown one.
        isFormAvailable = false;
        if (++shows == answeringShow) status = Status::Obtained;
        co_await NextFrame();
        co_return std::nullopt;
    }
};

class Advertising : public FrontEndTest {
protected:
    void LaunchWith(Supply first, Supply second) {
        // Emptied in place: the scripts keep references to this one object.
        ledger_ = {};
        Service<IFirstAdNetwork>::Provide(std::make_unique<ScriptedFirstNetwork>(first, ledger_));
        Service<ISecondAdNetwork>::Provide(std::make_unique<ScriptedSecondNetwork>(second, ledger_));
        // A player who has answered before: an ad does not wait on the consent form.
        auto consent = std::make_unique<ScriptedConsent>();
        consent->status = IConsentService::Status::Obtained;
        Service<IConsentService>::Provide(std::move(consent));
        Launch();
    }

    Ledger ledger_;
};

TEST_F(Advertising, StartUpGetsThroughOnceWhateverTheNetworksDo) {
    using enum Supply;
    struct Case {
        bool isFirstRun;
        Supply first, second;
        std::vector<std::string> showings;
    };
    // On a first run only the first network's app-open ad is tried, with nothing in its place if
    // it is absent. Later runs want an interstitial and turn to the second network if the first
    // has none, but not if the first has one that fails to show.
    const Case cases[] = {
        {true, Ready, Ready, {"AppOpen"}},
        {true, Absent, Ready, {}},
        {true, FailsToShow, Ready, {"AppOpen"}},
        {false, Ready, Ready, {"Interstitial"}},
        {false, FailsToShow, Ready, {"Interstitial"}},
        {false, Absent, Ready, {"Interstitial_Android"}},
        {false, Absent, FailsToShow, {"Interstitial_Android"}},
        {false, Absent, Absent, {}},
    };
    for (const Case& start : cases) {
        SCOPED_TRACE(&start - cases);
        // The restart comes before the log capture, so that the count below belongs to this launch
        // alone.
        Restart();
        const LogCapture log(log::Level::Info);
        prefs::kHasStartedBefore.Set(!start.isFirstRun);
        LaunchWith(start.first, start.second);
        WaitFor("Home Page");
        // Leaves time for a second ad or a second trigger to turn up, which the counts below would
        // catch.
        StepFor(4s);
        EXPECT_EQ(ledger_.showings, start.showings);
        EXPECT_EQ(log.Count("Main Menu Event Trigger"), 1);
        EXPECT_EQ(FindShown("Ad Lead-in"), nullptr);
    }
}

TEST_F(Advertising, WithNoAdTheMenusFollowTheFullBarAfterASecondAndATenthAndKeepWhatWasChosen) {
    for (const bool isFirstRun : {true, false}) {
        SCOPED_TRACE(isFirstRun);
        Restart();
        if (!isFirstRun) {
            // On a later run the start-up must leave these choices alone; on a first run it is
            // expected to fill in "Player" and SemiPro.
            prefs::kHasStartedBefore.Set(true);
            prefs::kPlayerName.Set("Ana");
            prefs::kAILevel.Set(AILevel::WorldClass);
        }
        LaunchWith(Supply::Absent, Supply::Absent);
        const float launch = Time::Now();
        ASSERT_TRUE(StepUntil([] { return scene::FindActive<Gamepreload>() != nullptr; }, 1s));
        Step();
        EXPECT_EQ(prefs::kPlayerName.Get(), isFirstRun ? "Player" : "Ana");
        EXPECT_EQ(prefs::kAILevel.Get(), isFirstRun ? AILevel::SemiPro : AILevel::WorldClass);

        // Good only while the preload screen exists, so the wait for its end below looks the
        // screen up afresh instead of using this reference.
        const Gamepreload& preload = *scene::FindActive<Gamepreload>();
        ASSERT_TRUE(StepUntil([&] { return preload.Percentage().text == "100%"; }, 10s));
        const float full = Time::Now();
        EXPECT_THAT(full - launch, testing::AllOf(testing::Ge(7.0f), testing::Le(9.1f)));
        ASSERT_TRUE(StepUntil([] { return scene::FindActive<Gamepreload>() == nullptr; }, 2s));
        // A frame lasts 1/30 s here, so the tolerance of 0.06 s is a little under two frames.
        EXPECT_NEAR(Time::Now() - full, 1.1f, 0.06f);
    }
}

TEST_F(Advertising, ARequestDuringTheLeadInAddsNoAdAndTheNextIsLoadedAfterwards) {
    const LogCapture log(log::Level::Info);
    prefs::kHasStartedBefore.Set(true);
    LaunchWith(Supply::Ready, Supply::Ready);
    WaitFor("Ad Lead-in");
    // Asked for while the lead-in of the start-up ad is up, this request must be dropped, not
    // queued: the ledger still holds a single showing afterwards.
    Ads().ShowInterstitialAd();
    WaitFor("Home Page");
    StepFor(4s);
    EXPECT_THAT(ledger_.showings, ElementsAre("Interstitial"));
    EXPECT_EQ(log.Count("Main Menu Event Trigger"), 1);

    Ads().ShowInterstitialAd();
    // The lead-in takes about two seconds: nothing is shown after 1.9 s, and the ad is there after
    // 2.1 s. That it comes at all shows that another was loaded after the first was used up.
    StepFor(1900ms);
    EXPECT_EQ(ledger_.showings.size(), 1u);
    StepFor(200ms);
    EXPECT_EQ(ledger_.showings.size(), 2u);
}

TEST_F(Advertising, RewardedAdsShowOnRequestAndReload) {
    LaunchWith(Supply::Ready, Supply::Ready);
    StepFor(200ms);
    Await(AdsManager::Current()->ShowFirstRewardedAd());
    Await(AdsManager::Current()->ShowSecondRewardedAd());
    EXPECT_THAT(ledger_.showings, ElementsAre("Rewarded", "Rewarded_Android"));
    // One load at the start and one to replace the ad that was shown. The second network's ad
    // cannot be counted this way, as its loads are not in the ledger.
    EXPECT_EQ(std::ranges::count(ledger_.loads, "Rewarded"), 2);
}

TEST_F(Advertising, OutsideTestModeASmallDeviceGetsTheStaticInterstitial) {
    // The limit belongs to the small devices: 3072 MB still gets the static unit, 3073 MB the
    // ordinary one. The units are pointers to members, so that they are read from the settings
    // current after each restart.
    for (const auto& [memory, unit] :
         {std::pair{3072, &AdSettings::staticInterstitialID}, {3073, &AdSettings::interstitialID}}) {
        options.memoryMegabytes = memory;
        Restart();
        AdSettings::Current().enableTestMode = false;
        LaunchWith(Supply::Ready, Supply::Absent);
        StepFor(200ms);
        EXPECT_THAT(ledger_.loads, Contains(AdSettings::Current().*unit));
    }
}

TEST_F(Advertising, ConsentIsAskedUntilItIsAnsweredAndNoAdCoversIt) {
    Launch();
    WaitFor("Consent");
    const Gamepreload& preload = *scene::FindActive<Gamepreload>();
    ASSERT_TRUE(StepUntil([&] { return preload.Percentage().text == "100%"; }, 10s)) << "It holds up nothing else.";
    // The bar is full and ample time passes, yet no ad may come up while the form waits for its
    // answer. Once it is accepted, the ad follows.
    StepFor(5s);
    EXPECT_EQ(FindShown("Close Ad"), nullptr);
    Use(InputMethod::Touch);
    Press({"Accept"});
    WaitFor("Close Ad");
    EXPECT_EQ(FindShown("Consent"), nullptr);

    // The answer outlives a restart: the banner is there and the form does not return.
    Restart();
    LaunchToHome(InputMethod::Mouse);
    EXPECT_NE(FindShown("Banner"), nullptr);

    Restart();
    Launch();
    EXPECT_FALSE(StepUntil([] { return FindShown("Consent") != nullptr; }, 5s));
}

TEST_F(Advertising, TheConsentFormIsShownOnlyWhileConsentIsRequired) {
    struct Case {
        ScriptedConsent::Error updateError;
        ScriptedConsent::Status status;
        int loads, shows;
    };
    // A failed update loads no form. When consent is not required, one form is loaded but not
    // shown. In the last row the user answers on the second showing: load, show, load, show, and
    // then a third load that is not shown, since the status is Obtained by then.
    const Case cases[] = {
        {"no network", IConsentService::Status::Required, 0, 0},
        {std::nullopt, IConsentService::Status::NotRequired, 1, 0},
        {std::nullopt, IConsentService::Status::Required, 3, 2},
    };
    for (const Case& start : cases) {
        SCOPED_TRACE(&start - cases);
        Restart();
        const LogCapture log(log::Level::Error);
        auto consent = std::make_unique<ScriptedConsent>();
        // The service takes over ownership below, but the object stays where it is, so its
        // counters can still be read through this reference.
        ScriptedConsent& user = *consent;
        user.updateError = start.updateError;
        user.status = start.status;
        user.answeringShow = 2;
        Service<IConsentService>::Provide(std::move(consent));
        Launch();
        StepFor(1s);
        EXPECT_EQ(user.loads, start.loads);
        EXPECT_EQ(user.shows, start.shows);
        EXPECT_EQ(log.Count("no network"), start.updateError ? 1 : 0);
    }
}

TEST_F(Advertising, OneSettingGivesAGameWithoutAds) {
    AdSettings::Current().failEveryLoad = true;
    Launch();
    const auto isAnyAdUp = [] {
        return FindShown("Consent") || FindShown("Ad") || FindShown("Ad Lead-in") || FindShown("Banner");
    };
    EXPECT_FALSE(StepUntil(isAnyAdUp, 8s));
    Use(InputMethod::Mouse);
    // Opening the exit dialog is a moment that otherwise brings an ad, as the next test relies on.
    Press({"Open Exit"});
    EXPECT_FALSE(StepUntil(isAnyAdUp, 3s));
}

TEST_F(Advertising, AnAdTakesAllInputUntilAnyDeviceClosesIt) {
    LaunchToHome(InputMethod::Keyboard);
    for (const InputMethod method : kEnumValues<InputMethod>) {
        SCOPED_TRACE(ToString(method));
        Use(method);
        Press({"Open Exit"});
        // Enter, Escape and a click where Quit stands are all tried before the ad can be closed.
        // If one got through to the dialog below, the game could be asked to quit.
        virtual_devices::TapKey(Key::Enter);
        virtual_devices::TapKey(Key::Escape);
        virtual_devices::Click(FindShown("Quit")->Get<RectTransform>()->ScreenPosition());
        WaitFor("Close Ad");
        Press({"Close Ad"});
        EXPECT_EQ(FindShown("Ad"), nullptr);
        EXPECT_FALSE(engine->IsQuitRequested());
        // Closes the exit dialog, so that the next device starts from the home screen again.
        Press({"Stay"});
    }
}

}  // namespace
}  // namespace korvel::frontend
