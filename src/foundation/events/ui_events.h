#pragma once

#include <string>

#include "foundation/data/match_create_request.h"
#include "foundation/events/event_manager.h"

// For a screen's event, a record opens the screen and `EventManager::TriggerNone` closes it.
namespace korvel {

struct MainMenuEvent : IBaseEvent {};
struct CloseAllPanelsEvent : IBaseEvent {};

struct LoadingEvent : IBaseEvent {
    std::string message;  ///< Empty for a loading screen without its information area.
};

struct BigLoadingEvent : IBaseEvent {};

struct ErrorEvent : IBaseEvent {
    std::string error;
};

/// The match that the pre-match screen presents.
struct UpcomingMatchEvent : IBaseEvent {
    MatchCreateRequest details;
};

/// The kits that the two sides wear.
struct MatchKitsEvent : IBaseEvent {
    KitEntry homeTeamKit;
    KitEntry awayTeamKit;
};

struct InfoboardEvent : IBaseEvent {};
struct ShowScoreboardEvent : IBaseEvent {};
struct MatchStatisticsEvent : IBaseEvent {};
struct MatchCompleteEvent : IBaseEvent {};

struct UIClickEvent : IBaseEvent {};
struct UIPointerEnterEvent : IBaseEvent {};
struct UIPointerExitEvent : IBaseEvent {};

}  // namespace korvel
