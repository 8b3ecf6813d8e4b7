#pragma once

#include "foundation/data/match_create_request.h"
#include "harness/driver.h"
#include "match/ball/ball.h"
#include "match/flow/match_manager.h"

namespace korvel::harness {

struct MatchSetup {
    /// Ids in the team database.
    int home = 3;
    int away = 10;
    /// The side that listens to the devices; none for a match between two computer sides.
    std::optional<UserTeam> user;
    AILevel homeLevel = AILevel::Legendary;
    AILevel awayLevel = AILevel::Legendary;
    DayTimes dayTime = DayTimes::Afternoon;
};

/// The whole game, wired as the real program wires it, with nothing loaded yet: either launch it or go to a match.
class GameDriver : public Driver {
public:
    explicit GameDriver(EngineOptions engineOptions = {.display = Display::None});

    void Restart() override;

    /// Starts the game as the real program does, from the splash screen.
    static void Launch();

    /// Skips the menus and shows the pre-match screen for that fixture.
    MatchCreateRequest ShowFixture(const MatchSetup& setup = {});
    /// Skips the pre-match screen too. Returns with the sides lined up and the kick-off counter running.
    void StartMatch(const MatchSetup& setup = {});

    static match::MatchManager& Match() { return *match::MatchManager::Current(); }
    static match::Ball& Ball() { return Match().MatchBall(); }
    static match::MatchStatus Status() { return Match().Status(); }
    [[nodiscard]] bool StepUntilStatus(match::MatchStatus status, Seconds limit = 20s);

    /// Takes the ball from whoever has it and sends it on its way from there.
    static void LaunchBall(Vec3 from, Vec3 velocity);
    /// While play runs: puts the ball in the goal that the side attacks, and steps until the goal has been given.
    void ScoreGoal(int scoringTeamId);
    /// While play runs: runs the clock out, with the ball where the referee will blow, and steps until he has.
    void PlayToTheFinalWhistle();
};

}  // namespace korvel::harness
