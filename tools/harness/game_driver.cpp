/*
 * Takes the wired game to a fixture without its menus and forces match events by moving the ball.
 * StartMatch builds on ShowFixture, which leaves a match created, and then has the current loader
 * start it. The goal and the final whistle both work through LaunchBall and then step until the
 * status changes, so they need a match that is already running. A wait that runs out there throws.
 */
#include "harness/game_driver.h"

#include "app/game.h"
#include "foundation/input/input_mobile.h"
#include "match/flow/match_engine_loader.h"
#include "match/team/game_team.h"
#include "match/team/goal_net.h"

namespace korvel::harness {

using namespace match;

constexpr auto kLongestFade = 350ms;

GameDriver::GameDriver(EngineOptions engineOptions) : Driver(std::move(engineOptions)) { app::WireGame(); }

void GameDriver::Restart() {
    // The base puts a new engine in place of the old one, so the game has to be wired again, as in
    // the constructor.
    Driver::Restart();
    app::WireGame();
}

void GameDriver::Launch() { app::LaunchGame(); }

MatchCreateRequest GameDriver::ShowFixture(const MatchSetup& setup) {
    // Only a game with no active scene needs this; after a launch or an earlier fixture it is
    // skipped.
    if (scene::ActiveName().empty()) {
        // What start-up would have done by now.
        Await(scene_loader::LoadDefaultScene());
        InputMobile::Load();
    }

    const auto& teams = database_service::LoadTeamsInternationl();
    MatchCreateRequest request(*teams.at(setup.home), *teams.at(setup.away));
    request.userTeam = setup.user.value_or(kNoUserTeam);
    request.dayTime = setup.dayTime;
    Await(MatchEngineLoader::CreateMatch(request));
    StepFor(kLongestFade);
    return request;
}

void GameDriver::StartMatch(const MatchSetup& setup) {
    const UpcomingMatchEvent fixture{.details = ShowFixture(setup)};
    MatchEngineLoader& loader = *MatchEngineLoader::Current();
    Await(loader.StartMatchEngine(fixture, false, true));
    // A finished task says only that loading has ended, so success is checked apart from it.
    if (!loader.IsLoaded()) throw std::runtime_error("The match could not be started");

    // The levels are not part of the request, so they are written to the sides of the match once
    // it has loaded.
    Match().HomeSide().team.aiLevel = setup.homeLevel;
    Match().AwaySide().team.aiLevel = setup.awayLevel;
}

bool GameDriver::StepUntilStatus(MatchStatus status, Seconds limit) {
    return StepUntil([status] { return Status() == status; }, limit);
}

void GameDriver::LaunchBall(Vec3 from, Vec3 velocity) {
    Ball().Release();
    Ball().Owner().SetPosition(from);
    Ball().Owner().Get<Rigidbody>()->velocity = velocity;
    // Spin left over from earlier play would otherwise go along with the new velocity.
    Ball().Owner().Get<Rigidbody>()->angularVelocity = Vec3(0.0f);
}

void GameDriver::ScoreGoal(int scoringTeamId) {
    // Ids are 0 and 1, so 1 - id is the other side: team 0 scores in the goal of side 1.
    const GoalNet& goal = Match().GoalOf(Match().Side(1 - scoringTeamId));
    // The ball starts 0.8 from the goal's position, against its direction and raised by kUp, and
    // moves on the same way at speed 5.
    LaunchBall(goal.position - goal.direction * 0.8f + kUp, -goal.direction * 5.0f);
    if (!StepUntilStatus(MatchStatus::Freeze | MatchStatus::Special, 1s)) throw std::runtime_error("No goal was given");
}

void GameDriver::PlayToTheFinalWhistle() {
    Match().SetMatchSpeed(1e5f);
    // One frame at the raised speed moves the clock on before the ball is placed over the centre
    // spot.
    Step();
    LaunchBall(pitch::kCentreSpot + kUp * 5.0f, Vec3(0.0f));
    if (!StepUntilStatus(MatchStatus::Special, 1s)) throw std::runtime_error("The referee did not blow");
}

}  // namespace korvel::harness
