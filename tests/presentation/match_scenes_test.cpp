/*
 * Plays a full match with its cameras and checks what the picture shows during goals, at the end
 * and as play moves over the pitch. The fixture starts the match and waits for play, so every test
 * begins with the ball live. Camera tests then set the target position or switch cameras, step the
 * game, and measure the view by projecting points of the pitch onto the screen. Those that need
 * the target to stay put stop play first.
 */
#include "engine/core/screen.h"
#include "foundation/data/preference_keys.h"
#include "foundation/events/match_events.h"
#include "match/flow/match_engine_loader.h"
#include "match/flow/pitch.h"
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
        // EXPECT and not ASSERT, because the latter returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(StepUntilStatus(MatchStatus::Playing));
    }

    static CameraSystem& Cameras() { return *CameraSystem::Current(); }

    /// What the camera shows once it has settled on a point.
    struct Shot {
        Vec3 position, forward;
        float fieldOfView;
        /// Pixels across which a metre of the pitch at that point is drawn.
        float metre;
    };

    // Projects two points half a metre to either side along the length of the pitch and measures
    // the gap between them on the screen.
    static float PixelsPerMetre(Vec3 point) {
        const Camera& camera = MainCamera::Current()->GetCamera();
        const Vec3 from = camera.WorldToScreenPoint(point - kRight * 0.5f);
        const Vec3 to = camera.WorldToScreenPoint(point + kRight * 0.5f);
        return Distance(Vec2(from), Vec2(to));
    }

    // Needs play to be stopped, or the ball would carry the target away. The five seconds let
    // travel and zoom die down before the shot is read.
    Shot SettleOn(Vec3 point) {
        Cameras().targetPosition = point;
        StepFor(5s);
        const Object& rig = Cameras().Owner();
        return {rig.Position(), rig.Forward(), MainCamera::Current()->GetCamera().fieldOfView, PixelsPerMetre(point)};
    }

    static bool IsInPicture(Vec3 point) {
        const Vec3 onScreen = MainCamera::Current()->GetCamera().WorldToScreenPoint(point);
        // The depth is checked as well, since a point behind the camera can project into the
        // rectangle of the screen.
        return onScreen.z > 0.0f && Rect{{}, screen::Size()}.Contains(onScreen);
    }

    Heard<GoalScoredEvent> goals_;
};

TEST_F(MatchScenes, AGoalIsBookedCelebratedAndFollowedByTheOtherSidesKickOff) {
    for (const int side : {0, 1}) {
        PlayerBase& scorer = *Match().Side(side).gamePlayers[9];
        // Holding the ball first is what makes him the scorer named in the event.
        Ball().Hold(scorer);
        ScoreGoal(side);
        ASSERT_EQ(std::ssize(goals_), side + 1);
        EXPECT_EQ(goals_.back().homeOrAway, side == 1);
        EXPECT_EQ(goals_.back().scorer, scorer.GetMatchPlayer().player);
        EXPECT_EQ(goals_.back().minute, 1);

        const auto takingPart = std::ranges::count_if(Match().AllPlayers(), &PlayerBase::IsPhysicsEnabled);
        // Only a handful of players stay in play for the celebration. By the next kick-off all of
        // them must be back, which is checked below.
        EXPECT_TRUE(takingPart >= 4 && takingPart <= 6) << takingPart;
        const Vec3 start = scorer.Position();
        StepFor(3s);
        EXPECT_GT(Distance(scorer.Position(), start), 8.0f);
        EXPECT_TRUE(IsInPicture(scorer.Position()));
        // The closer picture belongs to the celebration alone and has to be back at zero when the
        // other side waits to kick off.
        EXPECT_EQ(Cameras().zoomMultiplier, 0.1f);

        ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
        EXPECT_EQ(Ball().HolderTeam(), &Match().Side(1 - side));
        EXPECT_TRUE(std::ranges::all_of(Match().AllPlayers(), &PlayerBase::IsPhysicsEnabled));
        EXPECT_EQ(Cameras().zoomMultiplier, 0.0f);
        ASSERT_TRUE(StepUntilStatus(MatchStatus::Playing));
    }
    EXPECT_EQ(Match().Score(0), 1);
    EXPECT_EQ(Match().Score(1), 1);
    EXPECT_EQ(prefs::kGoalsScored.Get(), 1) << "only the home side's goals are the player's";
}

TEST_F(MatchScenes, LeavingDuringACelebrationOrItsCutLeavesTheCameraAsItWas) {
    // Two moments to leave at: while the picture is drawn in on the celebration, and while the cut
    // that ends it is running.
    const std::function<bool()> moments[] = {[] { return Cameras().zoomMultiplier > 0.0f; },
                                             [] { return CameraTransition::Current()->GetFloat() > 0.0f; }};
    for (const auto& hasCome : moments) {
        ScoreGoal(0);
        ASSERT_TRUE(StepUntil(hasCome, 10s));
        Await(MatchEngineLoader::Current()->UnloadMatch());
        // The cameras are still there after the match is unloaded, so a zoom or a half-finished
        // cut would carry over into whatever is shown next.
        EXPECT_EQ(Cameras().zoomMultiplier, 0.0f);
        EXPECT_EQ(CameraTransition::Current()->GetFloat(), 0.0f);

        // The match was unloaded above, so the next moment needs a new one that has reached play.
        StartMatch();
        ASSERT_TRUE(StepUntilStatus(MatchStatus::Playing));
    }
}

TEST_F(MatchScenes, AfterTheFinalWhistleEverybodyWalksTowardTheTunnel) {
    // Speeds up the match clock so that the final whistle comes within the minute allowed.
    Match().SetMatchSpeed(1000.0f);
    ASSERT_TRUE(StepUntilStatus(MatchStatus::Special, 60s));
    std::vector<float> startZ;
    for (const PlayerBase* player : Match().AllPlayers()) startZ.push_back(player->Position().z);

    StepFor(6s);
    EXPECT_EQ(Ball().holderPlayer, nullptr);
    for (std::size_t i = 0; i < startZ.size(); ++i) EXPECT_LT(Match().AllPlayers()[i]->Position().z, startZ[i] - 2.0f);
}

TEST_F(MatchScenes, EveryCameraKeepsEveryPartOfThePitchInViewWhenItFilmsIt) {
    for (const char* name : {"Broadcast", "Stadium", "Tele", "StadiumHigh", "Corner"}) {
        for (const float x : {0.0f, 42.5f, 85.0f}) {
            for (const float z : {0.0f, 30.0f, 60.0f}) {
                // The target is set before the switch and only one Step follows, so the camera has
                // to start with the point in view and gets no time to swing round to it.
                Cameras().targetPosition = Vec3(x, 0.0f, z);
                Await(Cameras().SwitchCamera(name));
                Step();
                EXPECT_TRUE(IsInPicture({x, 0.0f, z})) << name << " at " << x << ", " << z;
            }
        }
    }
}

TEST_F(MatchScenes, ABallHighInTheAirNeverTiltsACameraOnTheStandUpOffThePitch) {
    // The television camera is left out: it has no limits, and follows a ball that high up off the pitch.
    for (const char* name : {"Broadcast", "Stadium", "StadiumHigh", "Corner"}) {
        for (const Vec3& spot : {Vec3{5, 0, 5}, Vec3{5, 0, 55}, Vec3{42.5f, 0, 30}, Vec3{42.5f, 0, 55}}) {
            for (const float height : {10.0f, 20.0f, 30.0f}) {
                Cameras().targetPosition = spot + kUp * height;
                Await(Cameras().SwitchCamera(name));
                Step();
                const Camera& camera = MainCamera::Current()->GetCamera();
                const float screenHeight = screen::Size().y;
                const auto heightOnScreen = [&](float z) {
                    // Clamped to the screen, so that a part of the pitch outside the picture adds
                    // nothing to the share. Lines at 100 and 700 on a screen 1080 high give 600 /
                    // 1080, about 0.56.
                    return std::clamp(camera.WorldToScreenPoint({spot.x, 0.0f, z}).y, 0.0f, screenHeight);
                };
                const float pitchShare = (heightOnScreen(pitch::kWidth) - heightOnScreen(0.0f)) / screenHeight;
                EXPECT_GT(pitchShare, 0.3f) << fmt::format("{} with the ball {} m above {}", name, height, spot);
            }
        }
    }
}

TEST_F(MatchScenes, ACelebrationBringsThePictureATenthCloserAndItSettlesThere) {
    // Frozen, play can neither move the ball nor cut to another camera.
    Match().StopPlay();
    const Vec3 centre{42.5f, 0.0f, 30.0f};
    const float wide = SettleOn(centre).metre;
    Cameras().zoomMultiplier = 0.1f;
    const float close = SettleOn(centre).metre;
    StepFor(1s);
    // A further second may change the scale by a thousandth at most, which tells a zoom that has
    // settled from one still creeping in.
    EXPECT_NEAR(PixelsPerMetre(centre), close, close * 0.001f) << "still closing in";
    // A multiplier of 0.1 draws a metre 1.1 times as wide.
    EXPECT_NEAR(close / wide, 1.1f, 0.02f);
}

TEST_F(MatchScenes, TheCameraStandsStillWithoutATargetOrAKnownMode) {
    Match().StopPlay();
    const auto standsStill = [this] {
        const Vec3 before = Cameras().Owner().Position();
        // Moves the target to a corner, which a working camera would follow within the two
        // seconds. The positions are then compared exactly.
        Cameras().targetPosition = Vec3(0.0f);
        StepFor(2s);
        return Cameras().Owner().Position() == before;
    };
    Cameras().SetTarget(nullptr);
    EXPECT_TRUE(standsStill()) << "without a target";
    // Gives the target back, so that the second check fails or passes by the unknown mode alone.
    Cameras().FocusToBall();
    Await(Cameras().SwitchCamera("Nowhere"));
    EXPECT_EQ(Cameras().CurrentCamera(), nullptr);
    EXPECT_TRUE(standsStill()) << "with a mode that no asset names";
}

TEST_F(MatchScenes, TheStadiumCameraFollowsPlayAlongItsStandAndLeansInTowardTheFarSide) {
    Match().StopPlay();
    Await(Cameras().SwitchCamera("Stadium"));
    const Shot left = SettleOn({10.0f, 0.0f, 30.0f});
    const Shot right = SettleOn({75.0f, 0.0f, 30.0f});
    // The two targets are 65 m apart along the pitch. The camera must cover more than 30 m of
    // that, but not all of it.
    EXPECT_GT(right.position.x - left.position.x, 30.0f) << "it follows play along the stand";
    EXPECT_LT(right.position.x - left.position.x, 65.0f) << "but keeps back from the corners";
    for (const Shot& shot : {left, right}) {
        EXPECT_LT(shot.position.z, -10.0f) << "it films from the stand";
        EXPECT_GT(shot.position.y, 10.0f);
    }
    // Targets far beyond either goal line, to show that the camera's travel is limited and does
    // not simply follow.
    for (const float x : {-40.0f, 140.0f}) {
        const float cameraX = SettleOn({x, 0.0f, 30.0f}).position.x;
        EXPECT_TRUE(cameraX >= 0.0f && cameraX <= pitch::kLength) << "it stays level with the pitch: " << cameraX;
    }

    const Shot nearSide = SettleOn({42.5f, 0.0f, 5.0f});
    const Shot farSide = SettleOn({42.5f, 0.0f, 55.0f});
    EXPECT_GT(farSide.position.z, nearSide.position.z + 10.0f) << "it leans in over the pitch";
    // The field of view narrows by more than a tenth, which makes up for the distance to the far
    // side.
    EXPECT_LT(farSide.fieldOfView, nearSide.fieldOfView * 0.9f) << "and closes in on play far away";
}

TEST_F(MatchScenes, TheTeleCameraKeepsLevelWithPlayAndLooksDownMoreSteeplyNearItsStand) {
    Match().StopPlay();
    Await(Cameras().SwitchCamera("Tele"));
    const Shot nearSide = SettleOn({20.0f, 0.0f, 5.0f});
    const Shot farSide = SettleOn({60.0f, 0.0f, 55.0f});
    EXPECT_NEAR(nearSide.position.x, 20.0f, 0.1f);
    EXPECT_NEAR(farSide.position.x, 60.0f, 0.1f);
    // A lower forward.y means a steeper look down, so the near shot must lie at least 0.05 below
    // the far one.
    EXPECT_LT(nearSide.forward.y, farSide.forward.y - 0.05f);
    EXPECT_LT(farSide.forward.y, -0.2f) << "it looks down at the pitch";
}

}  // namespace
}  // namespace korvel::presentation
