/*
 * Plays a real match on a stage whose every method does nothing or answers at once, and checks the
 * cycle of a goal and the walk off at the end. BareMatch hands the stage to the service slot in
 * its constructor, so it is in place before a test calls KickOff. From there the tests drive the
 * game through its statuses with the stepping helpers of MatchTest and read the results from the
 * match, its event log and the stored preferences.
 */
#include "engine/render/material.h"
#include "foundation/data/preference_keys.h"
#include "match/flow/match_stage.h"
#include "match/match_test.h"

namespace korvel::match {
namespace {

/// A stage that draws nothing: no cameras, a cut that is over at once, no marks on the grass, plain kits.
class BareStage : public IMatchStage {
public:
    Task<> LoadTimeOfDay(DayTimes) override { co_return; }
    void ShowStadium(LayerMask) override {}
    void HideStadium() override {}

    std::shared_ptr<Material> OutfieldKit(const KitEntry&) override { return std::make_shared<Material>(); }
    std::shared_ptr<Material> GoalkeeperKit(const KitEntry&) override { return std::make_shared<Material>(); }
    Task<std::shared_ptr<Material>> RefereeKit() override { co_return std::make_shared<Material>(); }
    void MarkGrass(GrassMark, Vec3, Quat) override {}

    void FocusToBall() override {}
    void ClearCameraTarget() override {}
    void CloseInOn(Object&) override {}
    void StandBack() override {}
    std::string CurrentCameraType() const override { return {}; }
    Task<> SwitchCamera(std::string) override { co_return; }
    Quat CameraHeading() const override { return {}; }
    void ForgetCursorTargets() override {}
    // The callback runs before the call returns. Dropping it would leave whatever the match does
    // after a cut undone.
    void StartTransition(std::function<void()> onCompleted) override { onCompleted(); }
};

/// The match on a stage that draws nothing, so that whatever happens is the match's own doing.
class BareMatch : public MatchTest {
protected:
    BareMatch() { Service<IMatchStage>::Provide(std::make_unique<BareStage>()); }
};

TEST_F(BareMatch, AGoalIsBookedAndFreezesPlayUntilTheConcedingSideKicksOff) {
    KickOff();
    const Heard<GoalScoredEvent> goals;
    const int lifetimeGoals = prefs::kGoalsScored.Get();
    for (const int scorers : {kHome, kAway}) {
        ScoreGoal(scorers);
        // The side doubles as the number of goals before this one: home is 0 and expects one
        // event, away is 1 and expects two.
        ASSERT_EQ(std::ssize(goals), scorers + 1);
        EXPECT_EQ(goals.back().homeOrAway, scorers == kAway);
        const float minutes = Match().Minutes();
        StepFor(2s);
        EXPECT_EQ(Status(), MatchStatus::Freeze | MatchStatus::Special);
        // Compared exactly, as the clock must not move at all in the two seconds of the freeze.
        EXPECT_EQ(Match().Minutes(), minutes);

        ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
        EXPECT_EQ(Ball().HolderTeam(), &Side(1 - scorers));
        AwaitPlay();
    }
    EXPECT_EQ(std::pair(Match().Score(kHome), Match().Score(kAway)), std::pair(1, 1));
    EXPECT_EQ(prefs::kGoalsScored.Get(), lifetimeGoals + 1) << "only the home side's goals are the player's";
}

TEST_F(BareMatch, AfterTheFinalWhistleEverybodyWalksOff) {
    KickOff();
    PlayToTheFinalWhistle();
    std::vector<float> startZ;
    // Heights of the list are matched by index below, which relies on AllPlayers keeping its order
    // for the six seconds.
    for (const PlayerBase* player : Match().AllPlayers()) startZ.push_back(player->Position().z);

    StepFor(6s);
    for (std::size_t i = 0; i < startZ.size(); ++i) EXPECT_LT(Match().AllPlayers()[i]->Position().z, startZ[i] - 2.0f);
}

}  // namespace
}  // namespace korvel::match
