/*
 * Plays through the front end from the home screen and checks what the player reads, what survives
 * a restart and what reaches the match. Most tests launch without ads, press controls by their
 * paths and then compare texts, preferences or the state of the match; stored values that a test
 * depends on are written before the launch. The tests about the banner and about the fit of the
 * screens launch with ads, since they need the banner to be up.
 */
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "frontend/front_end_test.h"
#include "frontend/home/my_audio_manager.h"
#include "frontend/home/my_home.h"
#include "frontend/setup/main_menu_panel.h"
#include "frontend/tournaments/tournament.h"
#include "support/sound_log.h"
#include "ui/navigation/snap_manager.h"

namespace korvel::frontend {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

using Home = FrontEndTest;

class HomeByDevice : public FrontEndTest, public testing::WithParamInterface<InputMethod> {};

TEST_P(HomeByDevice, SettingsAndProfileAreKeptAndReachTheMatch) {
    LaunchWithoutAds(GetParam());
    Press({"Open Settings"});
    EXPECT_THAT(TextsOf("Settings"), IsSupersetOf({"SemiPro", "Home", "Morning"}));
    // Each press moves a setting one step from the defaults read above: SemiPro to Professional,
    // Home to Away, and Morning back to Night. The last one turns the music off.
    Press({"Difficulty/Next", "Your side/Next", "Time of day/Back", "Sound Tab", "Music Switch"});
    hands->GoBack("Settings/Close");
    Press({"Open Profile", "Change Flag", "Flag Dialog/Canada"});
    hands->GoBack("Flag Dialog/Close");
    hands->GoBack("Profile/Close");

    Restart();
    LaunchWithoutAds(GetParam());
    EXPECT_EQ(CountryFlags::Current().countries[prefs::kFlagIndex.Get()].name, "Canada");
    // The switch silences the music alone; the listener's volume, which governs all sound, stays
    // at 1.
    EXPECT_EQ(MyAudioManager::Current()->Wiring().menuMusic.volume, 0.0f);
    EXPECT_EQ(AudioListener::Volume(), 1.0f);

    Press({"Friendly", "Away Picker/Next"});
    // Copied while the panel is up, to be compared with the team in the match request.
    const std::string away = scene::FindActive<MainMenuPanel>()->AwayTeam().SelectedTeam().teamName;
    OpenFixture();
    KickOff();
    const MatchCreateRequest& request = Match().CurrentMatchDetails().matchEvent.details;
    EXPECT_EQ(request.awayTeam->teamName, away);
    EXPECT_EQ(request.aiLevel, AILevel::Professional);
    EXPECT_EQ(request.userTeam, UserTeam::Away);
    EXPECT_EQ(request.dayTime, DayTimes::Night);
    // Music that is switched off still counts as playing, so this tells which of the two pieces is
    // running, not whether it can be heard.
    EXPECT_TRUE(MyAudioManager::Current()->Wiring().gameplayMusic.IsPlaying());

    hands->Pause();
    Press({"Leave Match"});
    WaitFor("Home Page");
    EXPECT_FALSE(MyAudioManager::Current()->Wiring().gameplayMusic.IsPlaying());
    EXPECT_TRUE(MyAudioManager::Current()->Wiring().menuMusic.IsPlaying());
    Press({"Open Exit", "Quit"});
    EXPECT_TRUE(engine->IsQuitRequested());
}

// Names each run after its device; without this function they would merely be numbered.
INSTANTIATE_TEST_SUITE_P(Each, HomeByDevice, testing::ValuesIn(kEnumValues<InputMethod>),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST_F(Home, ANameIsTwoToTenCharactersAndIsSavedAsTyped) {
    LaunchWithoutAds();
    EXPECT_THAT(TextsOf("Open Profile"), Contains("Player"));
    Press({"Open Profile", "Change Name"});
    // One character, though two bytes in UTF-8: a minimum counted in bytes would already offer
    // Done here.
    virtual_devices::TypeText("Ö");
    Step(2);
    EXPECT_EQ(FindShown("Done"), nullptr);
    // With the first letter this makes 1 + 8 + 3 = 12 characters, of which ten are kept: nine
    // times Ö and one z. That is 19 bytes, so the limit too goes by characters.
    virtual_devices::TypeText("ÖÖÖÖÖÖÖÖzzz");
    Step(2);
    Press({"Done"});
    EXPECT_EQ(preferences::GetString("name"), "ÖÖÖÖÖÖÖÖÖz");
    EXPECT_THAT(TextsOf("Open Profile"), Contains("ÖÖÖÖÖÖÖÖÖz"));
}

TEST_F(Home, AGamepadLeavesTheNameUntouchedAndScrollsToTheLastFlag) {
    LaunchWithoutAds(InputMethod::Gamepad);
    Press({"Open Profile", "Change Name"});
    hands->GoBack("Name Dialog/Close");
    EXPECT_EQ(FindShown("Name Dialog"), nullptr);
    EXPECT_EQ(prefs::kPlayerName.Get(), "Player");

    Press({"Change Flag", "Flag Dialog/Wales"});
    EXPECT_EQ(CountryFlags::Current().countries[prefs::kFlagIndex.Get()].name, "Wales");
    const Rect viewport = FindShown("Viewport")->Get<RectTransform>()->ScreenRect();
    // The list has to scroll along with the cursor for the chosen flag to lie inside the viewport.
    EXPECT_TRUE(viewport.Contains(FindShown("Wales")->Get<RectTransform>()->ScreenPosition()));

    // The cursor's frame must not float over the dialog when the wheel carries its flag away.
    const Object& frame = *ui::SnapManager::Current()->gamepadCursorPanel;
    EXPECT_TRUE(frame.IsActiveSelf());
    // The pointer goes over the list first, so that the wheel scrolls it.
    virtual_devices::MoveMouse(viewport.Center());
    virtual_devices::ScrollWheel({0, 20});
    StepFor(1s);
    EXPECT_FALSE(frame.IsActiveSelf());
}

TEST_F(Home, TheFlagListOpensOnTheFlagChosenLast) {
    LaunchWithoutAds(InputMethod::Gamepad);
    Press({"Open Profile", "Change Flag", "Flag Dialog/Wales"});
    hands->GoBack("Flag Dialog/Close");
    Press({"Change Flag"});
    EXPECT_EQ(ui::SnapManager::Current()->CurrentPointed()->Element().Owner().Name(), "Wales");
}

TEST_F(Home, SettingsClosedInTheMiddleOfAFadeComeBackWhole) {
    LaunchWithoutAds();
    Press({"Open Settings"});
    Object& settings = *FindShown("Settings");
    // Clicked directly and followed by no step, so that the panel is switched off when the fade
    // has barely begun.
    FindShown("Sound Tab")->Get<ui::ISnappable>()->OnClick();
    settings.SetActive(false);
    Press({"Open Settings"});

    const auto alphaOf = [](std::string_view path) { return FindShown(path)->Get<CanvasGroup>()->alpha; };
    // Both ends of the interrupted fade count: the chosen tab and its page are fully visible, and
    // the tab that was left is fully gone.
    EXPECT_EQ(alphaOf("Sound Settings/Body"), 1.0f);
    EXPECT_EQ(alphaOf("Sound Tab/Active"), 1.0f);
    EXPECT_EQ(alphaOf("Match Tab/Active"), 0.0f);
}

TEST_F(Home, AFriendlyOpensOnTwoDifferentNations) {
    LaunchWithoutAds();
    // Visits the club page first, so that a choice left over from there would show up in the
    // friendly.
    Press({"Club", "Home"});
    MainMenuPanel& menu = *scene::FindActive<MainMenuPanel>();
    // One opening proves little about a random draw. If two teams were drawn independently from
    // 31, 200 openings would miss a clash only about once in 700 runs.
    for (int opening = 0; opening < 200; ++opening) {
        menu.FriendlyPress();
        ASSERT_NE(menu.HomeTeam().SelectedId(), menu.AwayTeam().SelectedId());
        ASSERT_LT(std::max(menu.HomeTeam().SelectedId(), menu.AwayTeam().SelectedId()), 31);
    }
}

TEST_F(Home, WildStoredValuesFallBackAndLeaveTheRestAlone) {
    // Stored values go wrong in three ways here: far too large, negative, or of the wrong type.
    // The 12 wins written last are valid and must come through untouched.
    for (const char* key : {"newuserset", "tourstart", "T2tourstart"}) preferences::SetInt(key, 1);
    for (const char* key : {"flagindex", "modeindex", "roundindex", "playerindex", "SETTING_SIDE", "mastersound"}) {
        preferences::SetInt(key, 1'000'000);
    }
    for (const char* key : {"T2playerindex", "tgoalindex", "SETTING_DAYTIME"}) preferences::SetInt(key, -7);
    preferences::SetString("SETTING_AILEVEL", "hard");
    preferences::SetInt("name", 3);
    preferences::SetInt("tmatchwin", 12);

    LaunchWithoutAds();
    Press({"Open Profile"});
    // Each expected text needs a label of its own, so the three zeros stand for three separate
    // counters.
    EXPECT_THAT(TextsOf("Profile"), IsSupersetOf({"none", "0", "0", "0", "12"}));
    Press({"Profile/Close", "Open Settings"});
    // An unreadable difficulty becomes Legendary, unlike a first run, which sets SemiPro.
    EXPECT_THAT(TextsOf("Settings"), IsSupersetOf({"Legendary", "Home", "Morning"}));
    // With these values in the store, the tournament must still lead to a fixture that can be
    // opened.
    Press({"Settings/Close", "European", "Play"});
    OpenFixture();
}

TEST_F(Home, LinksOpenOnlyWithANetwork) {
    std::vector<std::string> opened;
    options.openLink = [&opened](const std::string& link) { opened.push_back(link); };
    for (const bool isReachable : {false, true}) {
        options.isNetworkReachable = isReachable;
        Restart();
        LaunchWithoutAds();
        Press({"Privacy", "Rate Us", "More Games"});
    }
    const LinkSettings& links = LinkSettings::Current();
    // The list must match exactly, so the three links come from the pass with a network, in the
    // order pressed, and the pass without one added nothing.
    EXPECT_THAT(opened, ElementsAre(links.privacyPolicy, links.storePage + "org.korvel.Korvel", links.developerPage));
}

TEST_F(Home, GoalClipsAlternateAtMostOnceInTenSecondsAndFollowTheMusicSwitch) {
    LaunchWithoutAds();
    Time::SetScale(1.0f);
    const SoundLog log;
    const auto scoreAfter = [this](Seconds wait) {
        StepFor(wait);
        MatchClips().PlayGoalclip();
    };
    // Seconds count from this goal, which plays the first clip. The goal at 9 s is too soon. At 11
    // s the music is off, so neither that goal nor the throw-in is heard. With the music back on,
    // still at 11 s, the second clip plays at once: the silent goals used up neither the wait nor
    // the turn. The two throw-ins after it both sound, as they have no such limit.
    scoreAfter(0s);
    scoreAfter(9s);
    prefs::kMusicOff.Set(true);
    scoreAfter(2s);
    MatchClips().PlayThrowclip();
    prefs::kMusicOff.Set(false);
    scoreAfter(0s);
    MatchClips().PlayThrowclip();
    MatchClips().PlayThrowclip();

    const auto clip = [](const char* name) { return testing::Field(&SoundLog::Sound::path, testing::HasSubstr(name)); };
    EXPECT_THAT(log.sounds, ElementsAre(clip("goal_1"), clip("goal_2"), clip("throw_in"), clip("throw_in")));
}

TEST_F(Home, TheBannerIsBackOnTheHomeScreenAfterEveryWayBackFromAMatch) {
    LaunchToHome(InputMethod::Mouse);
    ASSERT_NE(FindShown("Banner"), nullptr);
    const std::function<void()> waysBack[] = {
        [this] {
            Press({"Friendly"});
            OpenFixture();
            KickOff();
            DecideMatch(0);
        },
        [this] {
            Press({"Friendly"});
            OpenFixture();
            KickOff();
            hands->Pause();
            // The pause brings up an ad, which has to go before the menu can be used.
            DismissAd();
            Press({"Leave Match"});
            WaitFor("Home Page");
            StepFor(1500ms);
        },
        [this] {
            Press({"Club", "Play"});
            OpenFixture();
            KickOff();
            DecideMatch(0);
        },
    };
    for (const auto& goBack : waysBack) {
        goBack();
        EXPECT_NE(FindShown("Banner"), nullptr) << &goBack - waysBack;
        // The tournament's way ends on its bracket.
        if (FindShown("Home Page") == nullptr) Press({"Home"});
    }
}

/// What a player reads below the object at that path, in the capitals where the style sets them.
std::vector<std::string> ReadBelow(std::string_view path) {
    std::vector<std::string> texts;
    // Unlike TextsOf, this needs the object to be shown already; the result of FindShown is used
    // unchecked.
    for (const Text* label : FindShown(path)->GetAllInChildren<Text>()) {
        if (!label->IsActiveAndEnabled()) continue;
        std::string shown = label->text;
        if (label->style.upperCase)
            std::ranges::transform(shown, shown.begin(), [](char c) { return std::toupper(c); });
        texts.push_back(shown);
    }
    return texts;
}

TEST_F(Home, NamesAndChoicesAreShownAsTheyAreWritten) {
    // This object is never handed to the game: what it wins reaches the home screen through what
    // is stored, so it has to be played before the launch.
    const Tournament cup(kInternationalRules);
    cup.Start(3);
    // The final round is included, since only winning that one completes the tournament.
    for (int round = 0; round <= prefs::kFinalRound; ++round) {
        cup.PlayerWinthematch();
        cup.DrawWhatIsDue();
    }
    prefs::kAILevel.Set(AILevel::WorldClass);
    LaunchWithoutAds(InputMethod::Keyboard);
    EXPECT_THAT(ReadBelow("International"), Contains("Completed"));
    Press({"Open Settings"});
    // Because ReadBelow applies a style's capitals, finding the mixed case shows that these labels
    // are not set in capitals.
    EXPECT_THAT(ReadBelow("Settings"), IsSupersetOf({"WorldClass", "Home", "Morning"}));
    Press({"Settings/Close", "Friendly"});

    const MainMenuPanel& menu = *scene::FindActive<MainMenuPanel>();
    const std::string home = menu.HomeTeam().SelectedTeam().teamName;
    const std::string away = menu.AwayTeam().SelectedTeam().teamName;
    OpenFixture();
    EXPECT_THAT(ReadBelow("Upcoming Match"), IsSupersetOf({home, away}));
    KickOff();
    EXPECT_THAT(ReadBelow("Home Tactic"), Contains("Balanced"));
    hands->Pause();
    EXPECT_THAT(ReadBelow("Pause Menu"), Contains("Stadium"));
}

/// Controls stay on the screen and out from under the banner, and no text is cut short.
void ExpectAllFits(std::string_view path) {
    SCOPED_TRACE(path);
    const Object& screen = *FindShown(path);
    // Requires the banner to be up, so the caller has to launch with ads.
    const Rect banner = FindShown("Banner")->Get<RectTransform>()->ScreenRect();
    for (const ui::ISnappable* control : screen.GetAllInChildren<ui::ISnappable>()) {
        if (!control->Element().IsActiveAndEnabled()) continue;
        const Rect rect = control->Element().GetRect().ScreenRect();
        const Rect window{{0, 0}, screen::Size()};
        // Two opposite corners are enough, as both rectangles are upright.
        EXPECT_TRUE(window.Contains(rect.min) && window.Contains(rect.max)) << control->Element().Owner().Name();
        EXPECT_FALSE(rect.Overlaps(banner)) << control->Element().Owner().Name();
    }
    for (const Text* label : screen.GetAllInChildren<Text>()) {
        EXPECT_FALSE(label->IsActiveAndEnabled() && label->Overflows()) << label->text;
    }
}

TEST_F(Home, EveryScreenFitsEveryShapeOfWindow) {
    LaunchToHome(InputMethod::Mouse);
    // Enters two of the tournaments and leaves International alone, so that the loop measures
    // cards that have been entered as well as one that has not.
    Press({"Club", "Play", "Home", "European", "Play", "Home"});
    // The widths are about 1.78, 2.17, 1.33 and 1.78 times the heights; the first and last share a
    // shape but differ threefold in size.
    for (const Int2& size : {Int2{854, 480}, {1560, 720}, {1024, 768}, {2560, 1440}}) {
        screen::Resize(size);
        // Gives the layout a frame to follow the new size before anything is measured.
        Step();
        ExpectAllFits("Home Page");
        for (const char* card : {"Friendly", "International", "European", "Club"}) {
            Press({card});
            ExpectAllFits("Pages");
            Press({"Home"});
        }
        // The names are strings rather than character pointers, because they are joined with +
        // below.
        for (const std::string dialog : {"Settings", "Profile"}) {
            Press({"Open " + dialog});
            ExpectAllFits(dialog);
            Press({dialog + "/Close"});
        }
    }
}

}  // namespace
}  // namespace korvel::frontend
