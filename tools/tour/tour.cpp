/*
 * Drives the game through its menus, a friendly and a whole cup, and saves numbered pictures on
 * the way. The stages in `Walk` depend on their order, since each starts from the screen where the
 * one before it ended. They press controls by name, step the game until something is shown or a
 * match status is reached, and hand each picture to `Shoot`. That function drops names already
 * taken, so loops can ask for the same picture again.
 */
#include "tour/tour.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include <fmt/ranges.h>

#include "engine/assets/late_files.h"
#include "engine/core/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_report.h"
#include "foundation/data/preference_keys.h"
#include "match/team/game_team.h"
#include "presentation/match_panels/match_pause_panel.h"

namespace korvel::tour {
namespace {

using harness::FindShown;
using harness::InputMethod;
using match::MatchStatus;

/// Far more than a side that nobody steers should hold out for.
constexpr int kMostTies = 20;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(letter));
    return lowered;
}

}  // namespace

// The seed is fixed, so each tour starts from the same one.
Tour::Tour(std::string folder, Int2 size)
    : MenuDriver({.display = Display::Offscreen, .size = size, .seed = 1}), folder_(std::move(folder)) {}

void Tour::Walk() {
    StartUp();
    HomeScreenDialogs();
    Friendly();
    for (const char* card : {"International", "European", "Club"}) TournamentDraw(card);
    // Goes on with the club tournament that the last `TournamentDraw` above has begun.
    WinTheClubCup();
    Press({"Home", "Open Profile"});
    Shoot("profile-with-trophy", "Profile");
    // Thrown only after the last picture, so one run reports the shortfalls of the whole tour
    // together.
    if (!shortfalls_.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(shortfalls_, "\n")));
}

void Tour::StartUp() {
    Launch();
    Shoot("consent", "Consent");
    Use(InputMethod::Keyboard);
    Press({"Accept"});
    StepFor(600ms);
    Shoot("splash", "Splash");
    // The picture has to come before `DismissAd`, which takes the ad away.
    Shoot("test-ad", "Close Ad");
    DismissAd();
    Shoot("home", "Home Page");
}

void Tour::HomeScreenDialogs() {
    Press({"Open Profile", "Change Name"});
    virtual_devices::TypeText("Alex");
    Shoot("profile-name", "Done");
    virtual_devices::TapKey(Key::Enter);
    StepFor(500ms);
    Press({"Done", "Change Flag", "Flag Dialog/Brazil"});
    Shoot("profile-flag", "Flag Dialog");
    hands->GoBack("Flag Dialog/Close");
    Shoot("profile", "Profile");
    hands->GoBack("Profile/Close");

    Press({"Open Settings"});
    Shoot("settings-match", "Difficulty");
    Press({"Sound Tab"});
    Shoot("settings-sound", "Music Switch");
    Press({"Match Tab", "Settings/Close", "Open Exit"});
    Shoot("ad-lead-in", "Ad Lead-in");
    DismissAd();
    Shoot("exit", "Quit");
    Press({"Stay"});
}

void Tour::Friendly() {
    Press({"Friendly"});
    Shoot("friendly-teams", "Away Picker");
    OpenFixture();
    Shoot("pre-match");
    Press({"Start Match"});
    Shoot("loading");
    PlayUntil([] { return Status() == MatchStatus::WaitingForKickOff; });
    Shoot("kick-off");
    WatchPlay("play-morning");

    // One turn for each camera type. The preference is read after "Camera/Next" was pressed, so
    // the picture is named after the camera now in use.
    for (std::size_t turn = 0; turn < presentation::MatchPausePanel::kCameraTypes.size(); ++turn) {
        hands->Pause();
        DismissAd();
        Shoot("pause", "Resume");
        Press({"Camera/Next", "Resume"});
        WatchPlay("camera-" + Lowered(presentation::MatchPausePanel::kCameraTypes[prefs::kCamera.Get()]));
    }

    Use(InputMethod::Touch);
    virtual_devices::Tap(Vec2(options.size) / 2.0f);
    WatchPlay("touch-controls");
    // Back to the keyboard before the match is left, so the stages that follow use it too.
    Use(InputMethod::Keyboard);
    hands->Pause();
    DismissAd();
    Press({"Leave Match"});
    WaitFor("Home Page");
}

void Tour::TournamentDraw(const std::string& card) {
    Press({card});
    Shoot(Lowered(card) + "-team", "Home Picker");
    Press({"Play"});
    Shoot(Lowered(card) + "-bracket", card + " Bracket");
    Press({"Home"});
}

/// A user who stands still keeps the ball at his feet whenever his side wins it, so each tie gives him a goal and then
/// the final whistle.
void Tour::WinTheClubCup() {
    Press({"Club"});
    // "Restart" shows up on the tournament's screen once the cup is won, so each round ends by
    // opening "Club" again before this test. Ties 0 to 19 can be played; a win in the last of them
    // still counts, because the test comes before the limit.
    for (int tie = 0; FindShown("Restart") == nullptr; ++tie) {
        if (tie == kMostTies) throw std::runtime_error("The cup was never won");
        // Another time of day gives `PlayTie` a new name for its picture of play, which `Shoot`
        // would otherwise drop as already taken.
        Press({"Open Settings", "Time of day/Next", "Settings/Close"});
        PlayTie();
        Shoot("home-in-a-tournament");
        Press({"Club"});
        if (prefs::CurrentTournament()->round.Get() == 2) Shoot("club-semi-final");
    }
    Shoot("club-trophy", "Restart");
}

void Tour::PlayTie() {
    OpenFixture();
    KickOff();
    WatchPlay("play-" + Lowered(ToString(prefs::kDayTime.Get())));
    // The id comes from the match, so this works whichever side the user has.
    ScoreGoal(Match().UserTeam()->teamId);
    StepFor(2s);
    Shoot("goal-celebration");
    // The goal stops play, so the walk waits for it to resume before running on to the final
    // whistle.
    PlayUntil([] { return Status() == MatchStatus::Playing; });
    PlayToTheFinalWhistle();
    Shoot("final-whistle", "Information Board/Body");
    WaitForStatistics();
    Shoot("statistics");
    QuitToHome();
}

// Six seconds of play may end in a goal or a restart, so it waits for open play a second time
// before the picture.
void Tour::WatchPlay(const std::string& name) {
    const auto isPlaying = [] { return Status() == MatchStatus::Playing; };
    PlayUntil(isPlaying);
    StepFor(6s);
    PlayUntil(isPlaying);
    Shoot(name);
}

void Tour::Shoot(const std::string& name) {
    // The name is entered before the number is formed, so numbering starts at 1 and has no gaps:
    // "home", the fourth new name, becomes "04-home.png". A repeated name is neither saved nor
    // measured.
    if (!taken_.insert(name).second) return;
    const std::string path = fmt::format("{}/{:02}-{}.png", folder_, taken_.size(), name);
    WaitForLatePictures();
    SaveScreenshot(path);
    std::puts(path.c_str());
    if (checksPhoneFit_) MeasureForAPhone(name);
}

void Tour::WaitForLatePictures() {
    engine->Draw();
    // The disk is read on other threads, so the wait is on the wall clock. A file that cannot be had stays away.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (assets::IsFetching() && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(1ms);
    }
}

void Tour::MeasureForAPhone(const std::string& name) {
    constexpr float kLeastTextPoints = 10.0f;
    const float pixelsPerPoint = screen::PixelsPerPoint();
    const layout_report::Layout layout = layout_report::Take();
    for (const layout_report::ShownText& text : layout.texts) {
        const float points = text.pixels / pixelsPerPoint;
        // At 3 pixels per point a text of 27 pixels has 9.0 points and is noted. The 0.01 keeps
        // rounding from failing a text of exactly 10. A text that is cut is noted at any size.
        if (points < kLeastTextPoints - 0.01f || !text.isWhole) {
            shortfalls_.push_back(fmt::format("{}: \"{}\" at {:.1f} points{}", name, text.text, points,
                                              text.isWhole ? "" : ", not whole"));
        }
    }
    for (const layout_report::Control& control : layout.controls) {
        const Vec2 points = control.touchArea.Size() / pixelsPerPoint;
        // One half scrolled out of its list is whole once it is scrolled in.
        const bool isWhole = control.isReachable && !control.isCut;
        // The shorter side decides: an area of 150 by 120 pixels at 3 pixels per point is 50 by 40
        // points, and the 40 falls short of 44.
        if (isWhole && std::min(points.x, points.y) < event_system::kLeastTouchPoints - 0.01f) {
            shortfalls_.push_back(
                fmt::format("{}: {} is hit over {:.0f}×{:.0f} points", name, control.name, points.x, points.y));
        }
    }
}

// Waits even when the picture was taken before, so the presses that follow still find their
// screen, as on the later turns through the pause panel.
void Tour::Shoot(const std::string& name, std::string_view path) {
    WaitFor(path);
    Shoot(name);
}

}  // namespace korvel::tour
