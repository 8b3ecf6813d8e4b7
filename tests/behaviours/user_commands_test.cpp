#include "behaviours/training_ground.h"
#include "engine/input/virtual_devices.h"
#include "presentation/cameras/camera_system.h"

namespace korvel {
namespace {

using namespace match;

class UserCommands : public TrainingGround {
protected:
    void SetUp() override { Begin(UserTeam::Home); }

    /// Gives the user a player who stands on the ball.
    PlayerBase& Control(Vec3 position, Vec3 facing) {
        PlayerBase& player = GiveBall(Place(Home(kMidfielder), position, facing));
        Step(2);
        return player;
    }

    void Press(GamepadButton button, Vec3 aim) {
        const Vec3 onScreen = glm::conjugate(presentation::CameraSystem::Current()->Heading()) * Normalized(aim);
        pad_.MoveStick({onScreen.x, onScreen.z});
        Step();
        pad_.Tap(button);
        Step();
        pad_.MoveStick({0, 0});
    }

    VirtualGamepad pad_;
};

TEST_F(UserCommands, APassReachesAnUnmarkedReceiverNineTimesInTen) {
    int passes = 0, received = 0;
    for (const float distance : {5.0f, 10.0f, 15.0f, 20.0f, 25.0f, 30.0f}) {
        for (const float bearing : {30.0f, 90.0f, 140.0f, 250.0f}) {
            ClearThePitch();
            const Vec3 way = YawRotation(bearing) * kForward;
            const Vec3 from = Pitch::kCentreSpot - way * (distance / 2);
            Control(from, way);
            PlayerBase& receiver = Place(Home(kWinger), from + way * distance, -way);

            Press(GamepadButton::South, way);
            ++passes;
            received += StepUntilHolder(&receiver, 2.5s);
        }
    }
    EXPECT_GE(received * 10, passes * 9);
}

TEST_F(UserCommands, TheStickPicksTheReceiverEvenWhenAnotherIsNearer) {
    PlayerBase& passer = Control({40, 0, 30}, kRight);
    Place(Home(kWinger), {45, 0, 33});
    PlayerBase& aimedAt = Place(Home(kStriker), {60, 0, 30});
    Press(GamepadButton::South, kRight);
    EXPECT_EQ(passer.PassingTarget, &aimedAt);
}

TEST_F(UserCommands, APlayerWhoFacesHisTargetStrikesWithinAQuarterOfASecond) {
    using enum GamepadButton;
    for (const GamepadButton button : {South, East, North, West}) {
        ClearThePitch();
        Control({50, 0, 30}, kRight);
        Place(Home(kStriker), {66, 0, 30});
        Press(button, kRight);
        EXPECT_TRUE(StepUntilHolder(nullptr, 0.25s - Seconds(frameSeconds))) << ToString(button);
        StepFor(0.3s);
    }
}

TEST_F(UserCommands, APassThatWasNeverPlayedDoesNotDecideTheNextOne) {
    PlayerBase& passer = Control({40, 0, 30}, kRight);
    Place(Home(kCentreBack), {28, 0, 30});
    Press(GamepadButton::South, -kRight);
    ASSERT_FALSE(passer.HasPendingHit()) << "he should still be turning";
    GiveBall(Away(kStriker));
    Step(2);

    Control({40, 0, 30}, kRight);
    PlayerBase& ahead = Place(Home(kStriker), {55, 0, 30});
    Press(GamepadButton::South, kRight);
    EXPECT_EQ(passer.PassingTarget, &ahead);
}

}  // namespace
}  // namespace korvel
