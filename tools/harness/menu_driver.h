#pragma once

#include "harness/game_driver.h"
#include "harness/hands.h"

namespace korvel::harness {

/// The whole game, worked from the splash screen on as a user would. Whatever is not reached in time throws.
class MenuDriver : public GameDriver {
public:
    using GameDriver::GameDriver;

    /// Also lets go of the device in use.
    void Restart() override;

    /// Picks up that device, for all that follows.
    void Use(InputMethod method) { hands.emplace(*this, method); }
    void Press(std::initializer_list<std::string_view> paths);

    void WaitFor(std::string_view path, Seconds limit = 20s);
    /// Sits through a lead-in and closes the ad, if one is on its way.
    void DismissAd();
    /// From the launch, through the consent form and the start-up ad if they come, to the home screen.
    void LaunchToHome(InputMethod method);

    /// From a page with a Play button to the pre-match screen.
    void OpenFixture();
    /// From the pre-match screen to running play.
    void KickOff();
    /// Lets the match run until the condition holds, passing only where it would otherwise wait for the user.
    void PlayUntil(const std::function<bool()>& condition);
    /// From the final whistle to the statistics.
    void WaitForStatistics();
    void QuitToHome();

    std::optional<Hands> hands;
};

}  // namespace korvel::harness
