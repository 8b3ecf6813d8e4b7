#pragma once

#include "foundation/events/ui_events.h"
#include "foundation/loading/loaders.h"
#include "foundation/loading/singletons.h"

namespace korvel::match {

struct MatchDetails;

/// The door between the menus and a match. It must outlive scene loads.
///
/// Each of its operations destroys the screen that asked for it, so give the task to the loader and not to the screen:
/// `loader.Run(loader.UnloadMatch())`.
class MatchEngineLoader : public SceneObjectSingleton<MatchEngineLoader> {
public:
    /// The template that holds the manager, the sides, the goals and the ball.
    static constexpr const char* kMatchTemplate = "MatchEngine";

    /// Swaps the menus for the match's screens and shows the fixture.
    static Task<> CreateMatch(MatchCreateRequest request);
    /// Loads the stadium and starts the match; a flag chooses that side's away kit. Ignored while a start is under
    /// way. If it fails, the user is back at the menu with an error to read.
    Task<> StartMatchEngine(UpcomingMatchEvent matchEvent, bool homeKit, bool awayKit);
    /// Goes back to the main menu from a fixture that has not been started.
    Task<> CancelMatch();
    /// Takes the match down and brings the menus' screens back.
    Task<> UnloadMatch();

    bool IsLoading() const { return isLoading_; }
    bool IsLoaded() const { return isLoaded_; }

private:
    Task<> Load(const MatchDetails& details);
    Task<> Abandon(std::string reason);
    /// Copes with a match that was only partly loaded.
    Task<> TearDown();

    SingleAddressableLoader loader_{kMatchTemplate};
    /// Set from the moment a start has asked it for a stadium.
    GraphicLoaders* graphics_ = nullptr;
    bool isLoading_ = false;
    bool isLoaded_ = false;
};

}  // namespace korvel::match
