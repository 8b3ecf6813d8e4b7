#include "match/flow/match_engine_loader.h"

#include "engine/platform/device.h"
#include "foundation/input/game_input.h"
#include "match/ball/ball.h"
#include "match/flow/match_manager.h"
#include "match/flow/match_pause.h"
#include "match/flow/match_stage.h"
#include "ui/navigation/snap_manager.h"

namespace korvel::match {

Task<> MatchEngineLoader::CreateMatch(MatchCreateRequest request) {
    EventManager::Trigger(CloseAllPanelsEvent{});
    ui::SnapManager::Clear();
    co_await UILoader::Current()->MatchUILoader.Load();
    UILoader::Current()->GeneralUILoader.Unload();
    EventManager::Trigger(UpcomingMatchEvent{.details = request});
}

Task<> MatchEngineLoader::StartMatchEngine(UpcomingMatchEvent matchEvent, bool homeKit, bool awayKit) {
    if (isLoading_) co_return;
    isLoading_ = true;
    if (isLoaded_) co_await TearDown();

    const MatchDetails details{matchEvent, homeKit, awayKit};
    std::optional<std::string> failure;
    try {
        co_await Load(details);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) co_await Abandon(*failure);
    isLoading_ = false;
}

Task<> MatchEngineLoader::Load(const MatchDetails& details) {
    EventManager::Trigger(MatchKitsEvent{.HomeTeamKit = details.HomeKit(), .AwayTeamKit = details.AwayKit()});
    EventManager::Trigger(CloseAllPanelsEvent{});
    EventManager::Trigger(BigLoadingEvent{});
    // In a browser the match's own files may still be on their way: the loading screen counts them in.
    Device::FetchMatchFiles();
    while (Device::MatchFilesArrived() < 1.0f) co_await NextFrame();

    GraphicLoaders& graphics = GraphicLoaders::Current();
    graphics_ = &graphics;
    co_await graphics.stadiumLoader.LoadStadium(StadiumType::SmallStadium);
    co_await loader_.Load();
    co_await Stage().LoadTimeOfDay(details.matchEvent.details.dayTime);
    Stage().ShowStadium(graphics.renderLayer);

    Log::Info("Creating core match...");
    MatchManager& match = *MatchManager::Current();
    co_await match.CreateMatch(details);
    Log::Info("Loading ball...");
    co_await graphics.ballLoader.LoadRandomBall(match.ball->ballAssetPoint);

    isLoaded_ = true;
    Log::Info("Done...");
    EventManager::TriggerNone<BigLoadingEvent>();
}

Task<> MatchEngineLoader::Abandon(std::string reason) {
    Log::Error("{}", reason);
    co_await TearDown();
    EventManager::TriggerNone<BigLoadingEvent>();
    EventManager::Trigger(MainMenuEvent{});
    EventManager::Trigger(ErrorEvent{.Error = "The match could not be started.\n" + reason});
}

Task<> MatchEngineLoader::CancelMatch() {
    if (isLoading_ || isLoaded_) co_return;
    co_await TearDown();
    EventManager::Trigger(MainMenuEvent{});
}

Task<> MatchEngineLoader::UnloadMatch() {
    // A start that is under way would go on building a match that has gone.
    while (isLoading_) co_await NextFrame();
    if (MatchManager::Current() == nullptr) {
        Log::Warning("Match is not loaded to unload.");
        co_return;
    }
    co_await TearDown();
}

Task<> MatchEngineLoader::TearDown() {
    Stage().HideStadium();
    EventManager::Trigger(CloseAllPanelsEvent{});
    if (GraphicLoaders* graphics = std::exchange(graphics_, nullptr)) {
        graphics->ballLoader.UnloadBall();
        graphics->stadiumLoader.Unload();
    }

    ui::SnapManager::Clear();
    UILoader::Current()->MatchUILoader.Unload();
    // With the pause menu gone, nothing else could ever set time going again.
    if (MatchPause::IsPaused()) MatchPause::Pause();
    if (MatchManager* match = MatchManager::Current()) match->ClearMatch();
    loader_.Unload();

    co_await UILoader::Current()->GeneralUILoader.Load();
    GameInput::SwitchToUI();
    isLoaded_ = false;
}

}  // namespace korvel::match
