/*
 * Works the game through its screens from launch to statistics and back home, pressing controls by
 * path and waiting for the next screen to show. Use must have created the hands before anything is
 * pressed, and again after a restart. The steps build on each other: each expects the screen that
 * the one before it leaves.
 */
#include "harness/menu_driver.h"

namespace korvel::harness {
namespace {

constexpr auto kFadeTime = 500ms;
/// Several times what a match takes.
constexpr int kLongestMatchSeconds = 1200;

/// At a restart, and when time is up but the referee waits for the ball to come back to midfield.
bool IsHeldUp() {
    const match::MatchManager* match = match::MatchManager::Current();
    if (match == nullptr) return false;
    // From minute 90 on this holds whatever the status, so PlayUntil goes on passing until its
    // condition is met.
    return match->Status() == match::MatchStatus::WaitingForKickOff || match->Minutes() >= 90.0f;
}

}  // namespace

void MenuDriver::Restart() {
    // The hands must go before the engine they work on is replaced.
    hands.reset();
    GameDriver::Restart();
}

void MenuDriver::Press(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) hands->Press(path);
}

void MenuDriver::WaitFor(std::string_view path, Seconds limit) {
    if (!StepUntil([path] { return FindShown(path) != nullptr; }, limit)) {
        throw std::runtime_error("Never shown: " + std::string(path));
    }
    // An object counts as shown as soon as it is active, which may be before its fade has ended.
    StepFor(kFadeTime);
}

void MenuDriver::DismissAd() {
    // A lead-in has no close control yet, so that is awaited first. With neither on the screen
    // nothing happens.
    if (FindShown("Ad Lead-in") != nullptr) WaitFor("Close Ad");
    if (FindShown("Close Ad") != nullptr) hands->Press("Close Ad");
}

void MenuDriver::LaunchToHome(InputMethod method) {
    Launch();
    StepFor(1s);
    // Creating the hands steps the game and may tap a key, so it comes after the launch.
    Use(method);
    if (FindShown("Consent") != nullptr) hands->Press("Decline");
    // Running out of time here is no failure yet: the wait for the home page below has a limit of
    // its own and throws.
    if (StepUntil([] { return FindShown("Close Ad") != nullptr || FindShown("Home Page") != nullptr; }, 20s)) {
        StepFor(kFadeTime);
        DismissAd();
    }
    WaitFor("Home Page");
}

void MenuDriver::OpenFixture() {
    hands->Press("Play");
    WaitFor("Start Match");
    // The squads come in row by row.
    StepFor(1500ms);
}

void MenuDriver::KickOff() {
    hands->Press("Start Match");
    // Just after the press there may be no match, and Status() would dereference null, so
    // Current() is tested first.
    PlayUntil([] { return match::MatchManager::Current() != nullptr && Status() == match::MatchStatus::Playing; });
}

void MenuDriver::PlayUntil(const std::function<bool()>& condition) {
    // Counts rounds, not exact seconds: a round that passes adds the 400 ms that Pass settles for
    // to its own second.
    for (int second = 0; second < kLongestMatchSeconds; ++second) {
        if (StepUntil(condition, 1s)) return;
        if (IsHeldUp()) hands->Pass();
    }
    throw std::runtime_error(fmt::format("The match stands still in minute {:.0f}, with status {} and the ball at {}",
                                         Match().Minutes(), static_cast<int>(Status()), Ball().Position()));
}

void MenuDriver::WaitForStatistics() {
    WaitFor("Match Statistics/Quit Match");
    DismissAd();
}

void MenuDriver::QuitToHome() {
    hands->Press("Quit Match");
    WaitFor("Home Page");
    // The loading screen lingers.
    StepFor(1500ms);
}

}  // namespace korvel::harness
