/*
 * Runs a real match with the user on the home side, feeds it keys, stick and buttons, and checks
 * what the match makes of them: events, positions, status and who is controlled. Open-play tests
 * set the scene with GiveBallTo, while those about restarts let AwardUsEachRestart bring the ball
 * out of play. The last test needs no match and checks only where the pointer arrow goes.
 */
#include <functional>

#include "engine/core/time.h"
#include "engine/input/virtual_devices.h"
#include "foundation/events/match_events.h"
#include "harness/hands.h"
#include "match/behaviours/goalkeeper/gk_settings.h"
#include "match/flow/match_events.h"
#include "match/flow/match_pause.h"
#include "match/players/player_base.h"
#include "match/team/game_team.h"
#include "presentation/cameras/camera_system.h"
#include "presentation/graphics/input_pointer.h"
#include "support/game_test.h"
#include "support/heard.h"

namespace korvel::behaviours {
namespace {

using namespace match;
using virtual_devices::PressKey;
using virtual_devices::ReleaseKey;
using virtual_devices::TapKey;

/// The user plays the home side, which attacks to the right of the screen.
class UserControl : public GameTest {
protected:
    // The match may not have begun when a test body starts; GiveBallTo waits for that.
    UserControl() { StartMatch({.user = UserTeam::Home}); }

    static GameTeam& Us() { return Match().HomeSide(); }
    static GameTeam& Them() { return Match().AwaySide(); }
    static PlayerBase& Mate(int slot) { return *Us().gamePlayers[slot]; }

    // Returns null when nobody is controlled, so comparing the result with a player fails the test
    // instead of crashing it.
    static PlayerBase* Controlled() {
        const auto found =
            std::ranges::find_if(Us().gamePlayers, [](auto* p) { return Us().IsPlayerInputControlled(*p); });
        return found != Us().gamePlayers.end() ? *found : nullptr;
    }

    // Clears speed and behaviours, so nothing he was doing carries on from the new spot. Physics
    // stays as it was; a man who was switched off has to be switched on separately.
    static void Put(PlayerBase& player, Vec3 position, Vec3 facing = kRight) {
        player.Body().SetInstantPosition(position);
        player.Body().SetInstantRotation(LookRotation(facing));
        player.InstantStop();
        player.Decisions().ResetBehaviours();
    }

    /// Open play with the ball at the holder's feet, our other players behind him and theirs out of the game.
    void GiveBallTo(PlayerBase& holder, Vec3 position, Vec3 facing = kRight) {
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(StepUntil([] { return Status() != MatchStatus::NotPlaying; }, 5s));
        Match().PlayOn();
        // Starts at 1, so neither keeper is moved; theirs is only switched off below.
        for (int slot = 1; slot < kSquadSize; ++slot) {
            Put(Mate(slot), {2.0f, 0.0f, 5.0f * static_cast<float>(slot)});
            Put(*Them().gamePlayers[slot], {84.0f, 0.0f, static_cast<float>(slot)});
            Them().gamePlayers[slot]->Body().SetPhysicsEnabled(false);
        }
        Them().gamePlayers[0]->Body().SetPhysicsEnabled(false);
        // The holder comes last because the loop has just parked him too, and switched him off if
        // he is an opponent. The facing must have length one for the ball to lie half a metre
        // ahead.
        Put(holder, position, facing);
        holder.Body().SetPhysicsEnabled(true);
        Ball().ResetBall(position + facing * 0.5f);
        Ball().Hold(holder);
        Step();
    }

    /// Gives us a kick-off, a throw-in and a corner in turn, from open play, and hands each to `meanwhile` by name.
    void AwardUsEachRestart(const std::function<void(const char*)>& meanwhile) {
        // An opponent is the last to hold the ball each time, so when it runs out the restart is
        // ours.
        PlayerBase& opponent = *Them().gamePlayers[2];
        GiveBallTo(opponent, pitch::kCentreSpot);
        ScoreGoal(1);
        meanwhile("kick-off");

        GiveBallTo(opponent, pitch::kCentreSpot);
        // Half a metre from the touchline at 8 m/s, the ball is out after about a sixteenth of a
        // second.
        LaunchBall({40.0f, 0.2f, 0.5f}, {0.0f, 0.0f, -8.0f});
        meanwhile("throw-in");

        GiveBallTo(opponent, pitch::kCentreSpot);
        LaunchBall({84.5f, 0.2f, 45.0f}, {8.0f, 0.0f, 0.0f});
        meanwhile("corner");
    }

    // The length of the direction is kept, so a short vector is a light push. The stick stays
    // there until it is pushed again.
    void PushStick(Vec3 worldDirection) {
        const Vec3 onScreen = glm::conjugate(presentation::CameraSystem::Current()->Heading()) * worldDirection;
        pad_.MoveStick({onScreen.x, onScreen.z});
    }

    // Listens only from this call on, so it has to follow the input before any step is taken. Only
    // the newest event is compared with the player.
    template <class Event>
    bool Causes(const PlayerBase& player, Seconds limit = 1s) {
        const Heard<Event> events;
        return StepUntil([&] { return !events.empty() && events.back().player == &player; }, limit);
    }

    VirtualGamepad pad_;
};

TEST_F(UserControl, TheArrowKeysRunHimAcrossTheScreenAndLettingGoStopsHim) {
    PlayerBase& me = Mate(9);
    GiveBallTo(me, pitch::kCentreSpot);
    ASSERT_EQ(Controlled(), &me);

    PressKey(Key::UpArrow);
    StepFor(1500ms);
    EXPECT_GT(me.Position().z, pitch::kCentreSpot.z + 5.0f);
    EXPECT_NEAR(me.Position().x, pitch::kCentreSpot.x, 2.0f);
    EXPECT_LT(Distance(Ball().Position(), me.Position()), 1.5f);

    ReleaseKey(Key::UpArrow);
    StepFor(1500ms);
    EXPECT_LT(me.MoveSpeed(), 0.5f);
}

TEST_F(UserControl, AKeyPressedWhileHeIsDownCountsOnceHeIsUp) {
    PlayerBase& me = Mate(9);
    GiveBallTo(me, pitch::kCentreSpot);
    // The key goes down while he cannot move and is held, so it must still count when his physics
    // returns without a second press.
    me.Body().SetPhysicsEnabled(false);
    PressKey(Key::RightArrow);
    StepFor(500ms);
    EXPECT_LT(me.MoveSpeed(), 0.1f);

    me.Body().SetPhysicsEnabled(true);
    StepFor(1s);
    EXPECT_GT(me.Velocity().x, 3.0f);
}

TEST_F(UserControl, EachButtonPlaysItsKickWithinAQuarterOfASecond) {
    PlayerBase& me = Mate(9);
    const auto prepare = [&](GamepadButton button) {
        // Lets the previous kick play out before the scene is set again.
        StepFor(1500ms);
        GiveBallTo(me, {58.0f, 0.0f, 30.0f});
        Put(Mate(10), {72.0f, 0.0f, 31.0f});
        PushStick(kRight * 0.25f);
        StepFor(300ms);
        // No step follows the tap, so the 250 ms that the caller allows include the game's own
        // reading of the button.
        pad_.Tap(button);
    };
    prepare(GamepadButton::South);
    EXPECT_TRUE(Causes<PlayerPassEvent>(me, 250ms));
    // A through ball raises the same event as a short pass, so the message is what tells the two
    // failures apart.
    prepare(GamepadButton::North);
    EXPECT_TRUE(Causes<PlayerPassEvent>(me, 250ms)) << "through ball";
    prepare(GamepadButton::East);
    EXPECT_TRUE(Causes<PlayerCrossEvent>(me, 250ms));
    prepare(GamepadButton::West);
    EXPECT_TRUE(Causes<PlayerShootEvent>(me, 250ms));
}

TEST_F(UserControl, APassFindsTheFreeManThatTheStickPointsAt) {
    int tried = 0, received = 0;
    for (const float distance : {5.0f, 10.0f, 15.0f, 20.0f, 25.0f, 30.0f}) {
        for (const float bearing : {30.0f, 60.0f, 90.0f, 120.0f, 150.0f}) {
            const Vec3 direction = YawRotation(bearing) * kForward;
            const Vec3 middle{40.0f, 0.0f, 30.0f};
            // Runs through slots 1 to 8 and starts over, so the receiver is never the passer, who
            // is slot 9.
            PlayerBase& receiver = Mate(1 + tried % 8);
            // Passer and receiver stand on either side of the same middle point, 15 m each from it
            // at the longest distance. The receiver is placed second, because GiveBallTo parks all
            // our outfield players.
            GiveBallTo(Mate(9), middle - direction * distance * 0.5f, direction);
            Put(receiver, middle + direction * distance * 0.5f, -direction);
            // Past the dead zone and far enough to aim, but not to walk.
            PushStick(direction * 0.34f);
            Step(2);
            pad_.Tap(GamepadButton::South);

            ++tried;
            ASSERT_TRUE(Causes<PlayerPassEvent>(Mate(9))) << distance << " m at " << bearing;
            // Counts a pass only if the first man to hold the ball within four seconds is the
            // receiver.
            received += StepUntil([] { return Ball().holderPlayer != nullptr; }, 4s) && receiver.IsHoldingBall();
            StepFor(1s);
        }
    }
    // Six distances and five bearings make 30 passes, and 30 * 9 / 10 is 27, so three may go
    // astray.
    EXPECT_GE(received, tried * 9 / 10);
}

TEST_F(UserControl, AShotFromTheHalfwayLineComesDownInFrontOfTheKeeperNotBehindHim) {
    for (int shot = 0; shot < 5; ++shot) {
        GiveBallTo(Mate(9), pitch::kCentreSpot);
        StepFor(1s);
        pad_.Tap(GamepadButton::West);
        // The ball has to rise first: lying at his feet, it would meet the next condition at once.
        ASSERT_TRUE(StepUntil([] { return Ball().Position().y > 2.0f; }, 2s));
        ASSERT_TRUE(StepUntil([] { return Ball().Position().y < 0.5f; }, 4s));
        EXPECT_LT(Ball().Position().x, pitch::kLength - 6.0f);
    }
}

TEST_F(UserControl, HeSwitchesToTheManNearestTheBallAndSlidesIn) {
    // Makes slot 9 the controlled man. The next call hands the ball to an opponent and parks slot
    // 9 far off, but control stays with him until the user switches.
    GiveBallTo(Mate(9), {70.0f, 0.0f, 50.0f});
    PlayerBase& attacker = *Them().gamePlayers[9];
    GiveBallTo(attacker, {60.0f, 0.0f, 30.0f}, -kRight);
    Put(Mate(3), {53.0f, 0.0f, 30.0f});
    ASSERT_TRUE(StepUntil([] { return Mate(3).Decisions().IsRunning(BehaviourId::TryToTackleBehaviour); }, 2s));
    ASSERT_EQ(Controlled(), &Mate(9));

    TapKey(Key::Q);
    Step();
    ASSERT_EQ(Controlled(), &Mate(3));
    PressKey(Key::A);
    EXPECT_TRUE(Causes<PlayerSlideTackleEvent>(Mate(3), 3s));
}

TEST_F(UserControl, HeTakesEverySetPieceAndNobodyTakesItForHim) {
    const auto takeRestart = [&](const char* name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
        // Three seconds without a change show that no teammate takes it.
        StepFor(3s);
        ASSERT_EQ(Status(), MatchStatus::WaitingForKickOff);
        ASSERT_EQ(Controlled(), Ball().holderPlayer);
        PushStick(Normalized(Vec3(30.0f, 0.0f, 30.0f) - Ball().Position()));
        StepFor(300ms);
        pad_.Tap(GamepadButton::South);
        EXPECT_TRUE(StepUntilStatus(MatchStatus::Playing, 2s));
        // Centres the stick, so this aim does not carry over into the next restart.
        PushStick(Vec3(0.0f));
    };
    AwardUsEachRestart(takeRestart);

    // The keeper is never the user's, so he takes the goal kick by himself.
    GiveBallTo(*Them().gamePlayers[2], pitch::kCentreSpot);
    // Goes out over our own goal line, wide of the goal, off an opponent.
    LaunchBall({0.5f, 0.2f, 42.0f}, {-8.0f, 0.0f, 0.0f});
    ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
    EXPECT_TRUE(StepUntilStatus(MatchStatus::Playing));
}

TEST_F(UserControl, ARestartThatHeLeavesStandingIsTakenForHimOnceItsTimeIsUp) {
    const float limit = GKSettings::Current().userRestartTimeLimit;
    const auto leaveStanding = [&](const char* name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
        const float since = Time::Now();
        PlayerBase& taker = *Ball().holderPlayer;
        ASSERT_EQ(Controlled(), &taker);

        ASSERT_TRUE(StepUntil([&] { return Time::Now() - since >= limit - 0.5f; }, 30s));
        EXPECT_EQ(Status(), MatchStatus::WaitingForKickOff) << "the user still has time to aim";
        EXPECT_EQ(Us().UserRestartState(), GameTeam::UserRestart::Awaited);
        // Gathered over all the steps, since the behaviour may have ended by the step in which
        // play resumes.
        bool isTakenAsTheComputerWould = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                for (const BehaviourId restart :
                     {BehaviourId::KickOffBehaviour, BehaviourId::ThrowInBehaviour, BehaviourId::CornerBehaviour}) {
                    isTakenAsTheComputerWould |= taker.Decisions().IsRunning(restart);
                }
                return Status() == MatchStatus::Playing;
            },
            3s));
        EXPECT_TRUE(isTakenAsTheComputerWould);
        EXPECT_LT(Time::Now() - since, limit + 2.0f);
        EXPECT_EQ(Us().UserRestartState(), GameTeam::UserRestart::None);
    };
    AwardUsEachRestart(leaveStanding);
}

TEST_F(UserControl, TacticsWrapAroundAndThePauseKeyStopsTheGame) {
    using enum TacticPresetTypes;
    Step();
    // X is pressed three times and Z once; Z goes back a preset, so Offensive comes up twice.
    for (const auto& [key, preset] :
         {std::pair{Key::X, HighPressure}, {Key::X, Offensive}, {Key::X, ParkTheBus}, {Key::Z, Offensive}}) {
        TapKey(key);
        Step();
        EXPECT_EQ(Us().team.Preset(), preset);
    }

    GiveBallTo(Mate(9), pitch::kCentreSpot);
    TapKey(Key::Escape);
    Step(2);
    const float minutes = Match().Minutes();
    StepFor(1s);
    EXPECT_TRUE(match_pause::IsPaused());
    EXPECT_EQ(Match().Minutes(), minutes);
}

TEST_F(UserControl, TheArrowLeavesThePictureForACelebrationAndComesBack) {
    GiveBallTo(Mate(9), pitch::kCentreSpot);
    Step(2);
    EXPECT_NE(harness::FindShown("Arrow"), nullptr);
    ScoreGoal(0);
    Step(2);
    EXPECT_EQ(harness::FindShown("Arrow"), nullptr);
    ASSERT_TRUE(StepUntilStatus(MatchStatus::WaitingForKickOff));
    EXPECT_NE(harness::FindShown("Arrow"), nullptr);
}

TEST(InputPointerArrow, PointsDownAtAPlayerInViewAndFromTheEdgeTowardOneOutOfIt) {
    struct Case {
        Vec2 player, position;
        float rotation;
    };
    // In a view of 1000 by 600, a player out of sight gets an arrow 50 inside the edge, on the
    // line from the ball to him. For the last case that line runs 1000 left and 1000 up; it
    // reaches y = 550 after a quarter of the way, at x = 250, and points at 135 degrees.
    const Vec2 ball{500.0f, 300.0f};
    for (const auto& [player, position, rotation] :
         {Case{{200.0f, 550.0f}, {200.0f, 550.0f}, -90.0f}, Case{{2000.0f, 300.0f}, {950.0f, 300.0f}, 0.0f},
          Case{{-500.0f, 1300.0f}, {250.0f, 550.0f}, 135.0f}}) {
        const presentation::ArrowPlacement arrow = presentation::PlaceArrow(player, ball, {1000.0f, 600.0f});
        EXPECT_LT(Distance(arrow.position, position), 0.01f);
        EXPECT_NEAR(arrow.rotation, rotation, 0.01f);
    }
}

}  // namespace
}  // namespace korvel::behaviours
