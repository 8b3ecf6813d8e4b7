/*
 * Leaves a match while its pause ad is still leading in, once through the pause panel and once by
 * restarting the program, and checks that the pause does not carry over into what is played next.
 */
#include "frontend/front_end_test.h"
#include "match/flow/match_pause.h"
#include "presentation/match_panels/match_pause_panel.h"

namespace korvel::frontend {
namespace {

/// A match that has just been paused, with the pause's ad on its way.
class DuringAnAdsLeadIn : public FrontEndTest {
protected:
    void SetUp() override {
        LaunchToHome(InputMethod::Keyboard);
        StartMatch({.user = UserTeam::Home});
        StepFor(3s);
        match::match_pause::Pause();
        WaitFor("Ad Lead-in", 1s);
    }
};

TEST_F(DuringAnAdsLeadIn, TheMatchCanBeLeftAndAnotherPlayed) {
    presentation::MatchPausePanel::LeaveMatch();
    DismissAd();
    WaitFor("Home Page");
    StartMatch();
    // The match clock passes one minute only if the earlier pause no longer holds it.
    EXPECT_TRUE(StepUntil([] { return Match().Minutes() > 1.0f; }, 10s));
}

TEST_F(DuringAnAdsLeadIn, TheWindowCanBeClosed) {
    Restart();
    LaunchToHome(InputMethod::Keyboard);
    EXPECT_FALSE(match::match_pause::IsPaused());
}

}  // namespace
}  // namespace korvel::frontend
