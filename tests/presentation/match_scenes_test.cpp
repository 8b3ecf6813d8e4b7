#include "engine/core/screen.h"
#include "foundation/data/preference_keys.h"
#include "foundation/events/match_events.h"
#include "match/flow/match_engine_loader.h"
#include "match/players/player_base.h"
#include "match/team/game_team.h"
#include "presentation/cameras/camera_system.h"
#include "presentation/graphics/cameras.h"
#include "presentation/scenes/camera_transition.h"
#include "support/game_test.h"
#include "support/heard.h"

namespace korvel::presentation {
namespace {

using namespace match;

class MatchScenes : public GameTest {
protected:
    MatchScenes() {
        StartMatch();
        EXPECT_TRUE(StepUntilStatus(MatchStatus::Playing));
    }

    static CameraSystem& Cameras() { return *CameraSystem::Current(); }

    static bool IsInPicture(Vec3 point) {
        const Vec3 onScreen = MainCamera::Current()->GetCamera().WorldToScreenPoint(point);
        return onScreen.z > 0.0f && Rect{{}, Screen::Size()}.Contains(onScreen);
    }

    Heard<GoalScoredEvent> goals;
};

TEST_F(MatchScenes, AGoalIsBookedCelebratedAndFollowedByTheOtherSidesKickOff) {
    for (const int side : {0, 1}) {
        PlayerBase& scorer = *Match().Side(side).GamePlayers[9];
        Ball().Hold(scorer);
        ScoreGoal(side);
        ASSERT_EQ(std::ssize(goals), side + 1);
        EXPECT_EQ(goals.back().Side, side == 1);
        EXPECT_EQ(goals.back().Scorer, scorer.GetMatchPlayer().Player);
        EXPECT_EQ(goals.back().Minute, 1);

        const auto takingPart = std::ranges::count_if(Match().AllPlayers(), &PlayerBase::IsPhysicsEnabled);
        EXPECT_TRUE(takingPart >= 4 && takingPart <= 6) << takingPart;
        const Vec3 start = scorer.Position();
        StepFor(3s);
        EXPECT_GT(Distance(scorer.Position(), start), 8.0f);
        EXPECT_TRUE(IsInPicture(scorer.Position()));
        EXPECT_EQ(Cameras().ZoomMultiplier, 0.1f);

        ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
        EXPECT_EQ(Ball().HolderTeam(), &Match().Side(1 - side));
        EXPECT_TRUE(std::ranges::all_of(Match().AllPlayers(), &PlayerBase::IsPhysicsEnabled));
        EXPECT_EQ(Cameras().ZoomMultiplier, 0.0f);
        ASSERT_TRUE(StepUntilStatus(MatchStatus::Playing));
    }
    EXPECT_EQ(Match().homeTeamScore, 1);
    EXPECT_EQ(Match().awayTeamScore, 1);
    EXPECT_EQ(Prefs::kGoalsScored.Get(), 1) << "only the home side's goals are the player's";
}

TEST_F(MatchScenes, LeavingDuringACelebrationOrItsCutLeavesTheCameraAsItWas) {
    const std::function<bool()> moments[] = {[] { return Cameras().ZoomMultiplier > 0.0f; },
                                             [] { return CameraTransition::Current()->GetFloat() > 0.0f; }};
    for (const auto& hasCome : moments) {
        ScoreGoal(0);
        ASSERT_TRUE(StepUntil(hasCome, 10s));
        Await(MatchEngineLoader::Current()->UnloadMatch());
        EXPECT_EQ(Cameras().ZoomMultiplier, 0.0f);
        EXPECT_EQ(CameraTransition::Current()->GetFloat(), 0.0f);

        StartMatch();
        ASSERT_TRUE(StepUntilStatus(MatchStatus::Playing));
    }
}

TEST_F(MatchScenes, AfterTheFinalWhistleEverybodyWalksTowardTheTunnel) {
    Match().matchSpeed = 1000.0f;
    ASSERT_TRUE(StepUntilStatus(MatchStatus::Special, 60s));
    std::vector<float> startZ;
    for (const PlayerBase* player : Match().AllPlayers()) startZ.push_back(player->Position().z);

    StepFor(6s);
    EXPECT_EQ(Ball().HolderPlayer, nullptr);
    for (std::size_t i = 0; i < startZ.size(); ++i) EXPECT_LT(Match().AllPlayers()[i]->Position().z, startZ[i] - 2.0f);
}

TEST_F(MatchScenes, EveryCameraKeepsEveryPartOfThePitchInViewWhenItFilmsIt) {
    for (const char* name : {"Broadcast", "Stadium", "Tele", "StadiumHigh", "Corner"}) {
        for (const float x : {0.0f, 42.5f, 85.0f}) {
            for (const float z : {0.0f, 30.0f, 60.0f}) {
                Cameras().TargetPosition = Vec3(x, 0.0f, z);
                Await(Cameras().SwitchCamera(name));
                Step();
                EXPECT_TRUE(IsInPicture({x, 0.0f, z})) << name << " at " << x << ", " << z;
            }
        }
    }
}

TEST_F(MatchScenes, TheCameraSettlesOnItsShotAndStandsStillWithoutATargetOrAKnownMode) {
    // Frozen, play can neither move the ball nor cut to another camera.
    Match().MatchFlags = MatchStatus::Freeze;
    Cameras().TargetPosition = Vec3(42.5f, 0.0f, 30.0f);
    Cameras().ZoomMultiplier = 0.1f;
    StepFor(5s);
    const float zoom = Cameras().CurrentCamera()->Behave(*Cameras().TargetPosition).zoom;
    EXPECT_NEAR(MainCamera::Current()->GetCamera().fieldOfView, zoom / 1.1f, 0.01f);

    const auto standsStill = [this] {
        const Vec3 before = Cameras().Owner().Position();
        Cameras().TargetPosition = Vec3(0.0f);
        StepFor(2s);
        return Cameras().Owner().Position() == before;
    };
    Cameras().SetTarget(nullptr);
    EXPECT_TRUE(standsStill()) << "without a target";
    Cameras().FocusToBall();
    Await(Cameras().SwitchCamera("Nowhere"));
    EXPECT_EQ(Cameras().CurrentCamera(), nullptr);
    EXPECT_TRUE(standsStill()) << "with a mode that no asset names";
}

TEST(MatchCameras, FollowTheirCurvesAndLimits) {
    const CurvedRange range{20.0f, 60.0f, AnimationCurve{{0.0f, 0.5f}}};
    EXPECT_EQ(range.ClampWithCurve(100.0f).value, 50.0f);
    EXPECT_EQ(range.ClampWithCurve(30.0f).value, 35.0f);
    EXPECT_EQ(range.ClampWithCurve(30.0f).share, 0.25f);

    const StadiumCamera stadium{.ZZoomMultiplier = 0.1f, .ZoomCurve = {{0.0f, 6.0f}}};
    const CameraPose pose = stadium.Behave({80.0f, 0.0f, 10.0f});
    EXPECT_EQ(pose.position, Vec3(62.5f, 20.0f, -30.0f));
    EXPECT_FLOAT_EQ(pose.zoom, 30.0f);
    EXPECT_LT(Distance(EulerAngles(pose.rotation), {24.61f, 23.63f, 0.0f}), 0.02f);

    const CameraPose tele = TeleCamera().Behave({10.0f, 0.0f, -10.0f});
    EXPECT_LT(Distance(EulerAngles(tele.rotation), {30.0f, 0.0f, 0.0f}), 0.01f) << "halfway from 15 to 45 degrees";
}

}  // namespace
}  // namespace korvel::presentation
