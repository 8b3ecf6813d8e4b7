#pragma once

#include "engine/core/run_state.h"

// What the match and its screens ask of the front end. Both accessors are safe to use in a game without one.
namespace korvel {

class IAdService {
public:
    virtual ~IAdService() = default;

    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    /// Shows one full-screen ad if either network has one ready.
    virtual void ShowInterstitialAd() {}
};

/// The front end's reactions to moments of a match. They follow the music switch.
class IMatchClips {
public:
    virtual ~IMatchClips() = default;

    virtual void PlayGoalclip() {}
    virtual void PlayKeeperSavesTheBallclip() {}
    virtual void PlayLongpassclip() {}
    virtual void PlayThrowclip() {}
    /// At a goal kick.
    virtual void PlayFoulgoalclip() {}
};

/// The provided service, or else the interface itself, which does nothing.
template <class Interface>
Interface& ServiceOrIdle() {
    Interface* provided = Service<Interface>::Find();
    return provided != nullptr ? *provided : RunState<Interface>();
}

inline IAdService& Ads() { return ServiceOrIdle<IAdService>(); }
inline IMatchClips& MatchClips() { return ServiceOrIdle<IMatchClips>(); }

}  // namespace korvel
