/*
 * Plays the home side through a virtual gamepad and keyboard on an emptied pitch and checks the
 * target or behaviour that comes of it. Each test gives the midfielder the ball through Control,
 * then brings on only the men it needs. Input takes effect as the game steps, so device changes
 * and steps alternate.
 */
#include "behaviours/training_ground.h"
#include "engine/input/virtual_devices.h"
#include "match/flow/match_pause.h"
#include "presentation/cameras/camera_system.h"

namespace korvel {
namespace {

using namespace match;

class UserCommands : public TrainingGround {
protected:
    void SetUp() override { Begin(UserTeam::Home); }

    /// Gives the user a player who stands on the ball.
    PlayerBase& Control(Vec3 position, Vec3 facing) {
        // Place comes first, because GiveBall lays the ball half a metre along the facing that
        // Place has just set.
        PlayerBase& player = GiveBall(Place(Home(kMidfielder), position, facing));
        Step(2);
        return player;
    }

    void Press(GamepadButton button, Vec3 aim) {
        // Undoing the camera's heading turns a direction on the pitch into stick axes, so a test
        // can aim without knowing where the camera looks.
        const Vec3 onScreen = glm::conjugate(presentation::CameraSystem::Current()->Heading()) * Normalized(aim);
        pad_.MoveStick({onScreen.x, onScreen.z});
        // The stick gets a step of its own, so the aim is in before the button goes down.
        Step();
        pad_.Tap(button);
        Step();
        pad_.MoveStick({0, 0});
    }

    VirtualGamepad pad_;
};

TEST_F(UserCommands, TheStickPicksTheReceiverEvenWhenAnotherIsNearer) {
    PlayerBase& passer = Control({40, 0, 30}, kRight);
    // He is under 6 m away but about 31 degrees off the aim; the striker is 20 m off, dead ahead.
    Place(Home(kWinger), {45, 0, 33});
    PlayerBase& aimedAt = Place(Home(kStriker), {60, 0, 30});
    Press(GamepadButton::South, kRight);
    EXPECT_EQ(passer.Plan().passingTarget, &aimedAt);
}

TEST_F(UserCommands, APassThatWasNeverPlayedDoesNotDecideTheNextOne) {
    PlayerBase& passer = Control({40, 0, 30}, kRight);
    Place(Home(kCentreBack), {28, 0, 30}).Body().SetPhysicsEnabled(false);
    Skills(passer).actualAgility = 20;
    Press(GamepadButton::South, -kRight);
    ASSERT_TRUE(passer.Decisions().IsRunning(BehaviourId::InputShortPassBehaviour));
    ASSERT_FALSE(passer.HasPendingHit()) << "he should still be turning";
    // Losing the ball in mid-turn leaves the pass unplayed, with its target behind him.
    GiveBall(Away(kStriker));
    Step(2);

    Control({40, 0, 30}, kRight);
    PlayerBase& ahead = Place(Home(kStriker), {55, 0, 30});
    Press(GamepadButton::South, kRight);
    EXPECT_EQ(passer.Plan().passingTarget, &ahead);
}

TEST_F(UserCommands, LettingGoOfTheTackleButtonInMidSlideGivesTheStickBack) {
    PlayerBase& defender = Control({40, 0, 30}, kRight);
    GiveBall(Place(Away(kStriker), {60, 0, 30})).Body().SetPhysicsEnabled(false);
    Step(2);
    virtual_devices::PressKey(Key::A);
    Step(2);
    ASSERT_TRUE(defender.Decisions().IsRunning(BehaviourId::InputTackleBehaviour));

    defender.Tackle();
    virtual_devices::ReleaseKey(Key::A);
    ASSERT_TRUE(StepUntil([&] { return defender.IsPhysicsEnabled(); }, 3s));
    Step(2);
    EXPECT_FALSE(defender.Decisions().IsRunning(BehaviourId::InputTackleBehaviour));
}

TEST_F(UserCommands, NobodySlidesInOnHimWhileTheGameIsPaused) {
    const PlayerBase& holder = Control({40, 0, 30}, kRight);
    match_pause::Pause();
    Place(Away(kMidfielder), {41.2f, 0, 30});
    const Heard<PlayerSlideTackleEvent> slides;
    StepFor(2s);
    EXPECT_EQ(slides.Count(), 0);
    EXPECT_TRUE(holder.IsHoldingBall());
}

TEST_F(UserCommands, AManWhoStandsOnTheBallIsChallengedWhereverHeIs) {
    for (const Vec3& spot : {Vec3(2, 0, 2), Vec3(8, 0, 21), Vec3(20, 0, 58), Vec3(42, 0, 1), Vec3(83, 0, 58)}) {
        // The last spot left the opponents spread over the pitch.
        ClearThePitch();
        const PlayerBase& idler = Control(spot, kRight);
        for (PlayerBase* opponent : Match().AwaySide().gamePlayers) {
            Place(*opponent, opponent->GetFieldPosition(TeamBehaviour::Defending, spot, nullptr, 14.0f));
        }
        EXPECT_TRUE(StepUntil([&] { return !idler.IsHoldingBall(); }, 15s)) << spot.x << ", " << spot.z;
    }
}

}  // namespace
}  // namespace korvel
