/*
 * Carries the game from the menus into a match and back. CreateMatch swaps in the match UI and
 * announces the match, StartMatchEngine loads the graphics and the match itself, and TearDown is
 * the shared way out for a failed start, a cancelled one, an unload and a restart. isLoading_
 * keeps starts from overlapping: a second one is dropped while the first runs, and an unload waits
 * for it to finish.
 */
#include "match/flow/match_engine_loader.h"

#include "engine/platform/device.h"
#include "foundation/input/game_input.h"
#include "match/ball/ball.h"
#include "match/flow/match_manager.h"
#include "match/flow/match_pause.h"
#include "match/flow/match_stage.h"

namespace korvel::match {

Task<> MatchEngineLoader::CreateMatch(MatchCreateRequest request) {
    event_manager::Trigger(CloseAllPanelsEvent{});
    Stage().ForgetCursorTargets();
    // The match UI is loaded before the general one goes, so there is no gap with neither.
    co_await UILoader::Current()->matchUiLoader.Load();
    UILoader::Current()->generalUiLoader.Unload();
    event_manager::Trigger(UpcomingMatchEvent{.details = request});
}

Task<> MatchEngineLoader::StartMatchEngine(UpcomingMatchEvent matchEvent, bool homeKit, bool awayKit) {
    if (isLoading_) co_return;
    isLoading_ = true;
    if (isLoaded_) co_await TearDown();

    const MatchDetails details{matchEvent, homeKit, awayKit};
    // C++ does not allow co_await in a catch block, so the message is carried out to where Abandon
    // can be awaited.
    std::optional<std::string> failure;
    try {
        co_await Load(details);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) co_await Abandon(*failure);
    // Cleared after Abandon, so that its teardown is covered by the flag too.
    isLoading_ = false;
}

Task<> MatchEngineLoader::Load(const MatchDetails& details) {
    event_manager::Trigger(MatchKitsEvent{.homeTeamKit = details.HomeKit(), .awayTeamKit = details.AwayKit()});
    event_manager::Trigger(CloseAllPanelsEvent{});
    event_manager::Trigger(BigLoadingEvent{});
    // In a browser the match's own files may still be on their way: the loading screen counts them in.
    device::FetchMatchFiles();
    while (device::MatchFilesArrived() < 1.0f) co_await NextFrame();

    GraphicLoaders& graphics = GraphicLoaders::Current();
    // Remembered before the first load, so TearDown can unload the graphics if a later step
    // throws.
    graphics_ = &graphics;
    co_await graphics.stadiumLoader.LoadStadium(StadiumType::SmallStadium);
    co_await loader_.Load();
    co_await Stage().LoadTimeOfDay(details.matchEvent.details.dayTime);
    Stage().ShowStadium(graphics.renderLayer);

    log::Info(log::kMatch, "Creating core match...");
    MatchManager& match = *MatchManager::Current();
    co_await match.CreateMatch(details);
    log::Info(log::kMatch, "Loading ball...");
    co_await graphics.ballLoader.LoadRandomBall(match.MatchBall().ballAssetPoint);

    isLoaded_ = true;
    log::Info(log::kMatch, "Done...");
    event_manager::TriggerNone<BigLoadingEvent>();
}

Task<> MatchEngineLoader::Abandon(std::string reason) {
    log::Error(log::kMatch, "{}", reason);
    co_await TearDown();
    event_manager::TriggerNone<BigLoadingEvent>();
    event_manager::Trigger(MainMenuEvent{});
    event_manager::Trigger(ErrorEvent{.error = "The match could not be started.\n" + reason});
}

Task<> MatchEngineLoader::CancelMatch() {
    // Cancelling works between CreateMatch and StartMatchEngine; once a load has begun it does
    // nothing.
    if (isLoading_ || isLoaded_) co_return;
    co_await TearDown();
    event_manager::Trigger(MainMenuEvent{});
}

Task<> MatchEngineLoader::UnloadMatch() {
    // A start that is under way would go on building a match that has gone.
    while (isLoading_) co_await NextFrame();
    if (MatchManager::Current() == nullptr) {
        log::Warning(log::kMatch, "Match is not loaded to unload.");
        co_return;
    }
    co_await TearDown();
}

Task<> MatchEngineLoader::TearDown() {
    Stage().HideStadium();
    event_manager::Trigger(CloseAllPanelsEvent{});
    // Emptied as it is read, so a second teardown does not unload the graphics twice.
    if (GraphicLoaders* graphics = std::exchange(graphics_, nullptr)) {
        graphics->ballLoader.UnloadBall();
        graphics->stadiumLoader.Unload();
    }

    Stage().ForgetCursorTargets();
    UILoader::Current()->matchUiLoader.Unload();
    // With the pause menu gone, nothing else could ever set time going again.
    if (match_pause::IsPaused()) match_pause::Pause();
    // There may be no match yet if the start failed early.
    if (MatchManager* match = MatchManager::Current()) match->ClearMatch();
    loader_.Unload();

    co_await UILoader::Current()->generalUiLoader.Load();
    game_input::SwitchToUI();
    isLoaded_ = false;
}

}  // namespace korvel::match
