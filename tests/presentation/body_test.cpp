/*
 * Checks how a player's body is animated, first by itself and then inside a match. Clips moves a
 * lone body by hand and reads its bones, while Body puts a player of a running match on a fixed
 * spot and steers him through movement, hits, restarts and saves. Many checks turn on the
 * difference between where the match holds a player and where he is drawn, which is his position
 * plus the animator's shift. Tests that measure the drawn pose run the pre-draw pass after a step
 * and before they read the bones.
 */
#include "behaviours/training_ground.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "match/ball/ball_options.h"
#include "presentation/body/player_animator.h"
#include "presentation/graphics/event_renderers.h"
#include "support/log_capture.h"

namespace korvel::presentation {
namespace {

using namespace match;
using enum PlayerAnimatorVariable;

// Seconds passed to the movement calls that a test makes by hand. It has nothing to do with the
// length of an engine frame, which frameSeconds sets.
constexpr float kStep = 0.025f;

// The animator knows a bone only relative to the model, so the point goes through the body's own
// transform, which adds its place, turn and scale.
Vec3 BonePosition(const Object& body, std::string_view bone) {
    const Animator& animator = *body.Get<Animator>();
    return body.TransformPoint(animator.BoneInModel(animator.GetBone(bone)).position);
}

// Reads the first layer only. A clip that runs on a higher layer, such as the raised arms of joy,
// does not show here.
std::string StateOf(const Object& body) {
    const Animator& animator = *body.Get<Animator>();
    return animator.Machine().layers[0].states[animator.CurrentState()].name;
}

/// A body without a player, moved by the test.
class Clips : public GameTest {
protected:
    // Dividing by the time scale makes one Step last 0.01 s of game time whatever the scale is.
    // Travel and the slip speeds below count on that 0.01, so a test that changes frameSeconds
    // should not use them.
    Clips() { frameSeconds = 0.01 / Time::Scale(); }

    // Shifts the body directly, a hundredth of the velocity per frame: 5 m/s over 90 frames covers
    // 4.5 m in 0.9 s. Vertical stays at full even when the velocity is zero, and the body is never
    // turned toward its heading.
    void Travel(Vec3 velocity, int frames) {
        animator_.SetFloat(Vertical, 1.0f);
        for (int frame = 0; frame < frames; ++frame) {
            body_.SetPosition(body_.Position() + velocity * 0.01f);
            Step();
        }
    }

    Vec3 Bone(std::string_view name) const { return BonePosition(body_, name); }

    // The order of these members matters. The log has to listen before the body is instantiated,
    // or warnings from its start would be missed, and the two references after it are looked up on
    // the finished body.
    LogCapture warnings_;
    Object& body_ = scene::Instantiate("PlayerController");
    PlayerAnimator& animator_ = *body_.Get<PlayerAnimator>();
    const PlayerBallPoint& ballPoint_ = *body_.Get<PlayerBallPoint>();
};

TEST_F(Clips, EveryTriggerPlaysItsOwnClipAndComesBack) {
    EXPECT_EQ(warnings_.Count("AnimatorEnumHasher"), 0);
    animator_.SetFloat(Agility, 1.0f);
    // Coarser frames than the fixture's own: a single Step of a twentieth of a second has to be
    // enough to enter the clip.
    frameSeconds = 1.0 / 20.0;
    for (const auto& [name, kind] : body_.Get<Animator>()->Machine().parameters) {
        if (kind != ParameterKind::Trigger) continue;
        // The parameter names come from the animator's data, so a trigger there without an
        // enumerator of the same name fails at this point.
        animator_.SetTrigger(ParseEnum<PlayerAnimatorVariable>(name).value());
        Step();
        EXPECT_EQ(StateOf(body_), name);
        EXPECT_TRUE(StepUntil([&] { return StateOf(body_) == "Locomotion"; }, 2.25s)) << name;
    }
}

TEST_F(Clips, EveryHitMeetsTheBallEarlyWithTheRightPartStandingOrRunning) {
    struct Family {
        std::string name, part;
        BallSituation situation = BallSituation::Normal;
    };
    int contacts = 0;
    // Counts every animation event whatever its name, so the check for exactly one contact also
    // fails if a clip raises two in the same frame.
    body_.Get<Animator>()->onEvent.Connect(body_, [&](std::string_view) { ++contacts; });
    for (const Family& family : {Family{"Pass", "Toes"},
                                 {"Shoot", "Toes"},
                                 {"LongBall", "Toes"},
                                 {"Volley", "Toes"},
                                 {"Header", "Head"},
                                 {"GroundHeader", "Head"},
                                 {"GKDegage", "Toes", BallSituation::GK},
                                 {"Throw", "Hand", BallSituation::ThrowIn}}) {
        for (const auto& [suffix, side, speed] :
             {std::tuple{"_R", "Right", 0.0f}, {"_L", "Left", 0.0f}, {"_R", "Right", 5.0f}, {"_L", "Left", 2.5f}}) {
            SCOPED_TRACE(testing::Message() << family.name << suffix << " at " << speed);
            // Lets the previous hit run out and the gait settle for 0.9 s. Events raised meanwhile
            // are dropped by the reset that follows, so only the new hit is counted.
            Travel(kForward * speed, 90);
            contacts = 0;
            animator_.SetTrigger(ParseEnum<PlayerAnimatorVariable>(family.name + suffix).value());
            // Goes on frame by frame and stops at the first event, so the bones are read in the
            // very pose of the contact. A hit that takes longer than 30 frames, or 0.3 s, counts
            // as late.
            for (int frame = 0; frame < 30 && contacts == 0; ++frame) Travel(kForward * speed, 1);
            ASSERT_EQ(contacts, 1);
            // The head's joint is at its base.
            const Vec3 part = family.part == "Head" ? Bone("Head") + kUp * 0.12f : Bone(side + family.part);
            // The distance runs to the centre of the ball, so the radius is allowed for and the
            // part may miss the surface by 13 cm.
            EXPECT_LT(Distance(part, ballPoint_.GetPosition(family.situation)), pitch::kBallRadius + 0.13f);
        }
    }
}

TEST_F(Clips, APlantedFootStaysPutAtAnyPaceAndHeading) {
    // Stretched unevenly, so that a stride matched to the ground only at the clips' own size would
    // slide here.
    body_.SetLocalScale({1.1f, 1.05f, 1.1f});
    for (const float heading : {0.0f, 30.0f, -70.0f, 90.0f, 112.0f, -150.0f, 180.0f}) {
        for (const float speed : {1.4f, 4.0f, 6.0f}) {
            const Vec3 velocity = YawRotation(heading) * kForward * speed;
            Travel(velocity, 70);
            std::vector<float> slips;
            for (int frame = 0; frame < 120; ++frame) {
                const Vec3 before = Bone("RightToes");
                Travel(velocity, 1);
                // Toes lower than 4 cm count as planted. Their movement along the ground in one
                // frame, divided by 0.01 s, is the slip in metres per second, while the body above
                // travels at the full speed.
                if (before.y < 0.04f) slips.push_back(Length(Flat(Bone("RightToes") - before)) / 0.01f);
            }
            ASSERT_GT(slips.size(), 10u);
            std::ranges::sort(slips);
            // The median is taken because a few frames of landing and lifting may slide without
            // harm. The limit grows with pace: about 0.33 m/s at 1.4 m/s and 0.61 m/s at 6 m/s.
            EXPECT_LT(slips[slips.size() / 2], 0.25f + 0.06f * speed) << heading << " degrees at " << speed;
        }
    }
}

TEST_F(Clips, ADrawnFootStaysPutThroughStopsAndTurnsAndTheHipsAreNeverWhippedRound) {
    const Animator& skeleton = *body_.Get<Animator>();
    // The sideways axis of the hips laid flat, so that only their turn about the vertical counts
    // and not their sway or tilt.
    const auto hips = [&] { return Flat(skeleton.BoneInModel(skeleton.GetBone("Hips")).rotation * kRight); };
    int planted = 0, slipping = 0;
    // Every later reading follows a pre-draw pass. Without this one the first frame would compare
    // a pose that was never drawn with one that was.
    World::Get().RunPreDraw();
    for (int frame = 0; frame < 600; ++frame) {
        const Vec3 toes = Bone("RightToes"), hipsBefore = hips();
        const float time = 0.01f * static_cast<float>(frame);
        // The heading sweeps 150 degrees a second while the speed swings between 3 and -3 m/s,
        // passing zero about every 0.79 s. In six seconds that makes two and a half turns, with a
        // stop and a reversal at each zero.
        Travel(YawRotation(150.0f * time) * kForward * 3.0f * std::sin(4.0f * time), 1);
        World::Get().RunPreDraw();
        EXPECT_LT(Angle(hipsBefore, hips()), 4.0f) << frame;
        // The foot must be low both before and after the step. Otherwise a foot just landing or
        // lifting would be taken for one that slides.
        if (std::max(toes.y, Bone("RightToes").y) > 0.04f) continue;
        ++planted;
        // Adds one when the foot moved more than 3 mm in the frame, which is 0.3 m/s.
        slipping += Length(Flat(Bone("RightToes") - toes)) / 0.01f > 0.3f;
    }
    // Keeps the share below from passing merely because hardly any frame had a planted foot.
    EXPECT_GT(planted, 100);
    EXPECT_LT(slipping, planted / 8);
}

TEST_F(Clips, AKeeperDivesToTheNamedSideAndKeepsBothHandsOnTheBall) {
    animator_.LerpHandsTo(1.0f);
    for (const auto& [dive, side] : {std::pair{GKJumpRight, 1.0f}, {GKJumpLeft, -1.0f}}) {
        animator_.SetTrigger(dive);
        Step(50);
        // Multiplying by the side makes one check serve both dives: a head 1.2 m to the left of
        // the foot gives -1.2, and times -1 that is 1.2 again.
        EXPECT_GT((Bone("Head").x - Bone("LeftFoot").x) * side, 1.0f);
        // Ten looks 0.15 s apart, from 0.5 s to 1.85 s after the trigger, so the hands are checked
        // through the flight and the landing and not at one lucky moment.
        for (int moment = 0; moment < 10; ++moment) {
            for (const char* hand : {"LeftHand", "RightHand"}) {
                EXPECT_LT(Distance(Bone(hand), ballPoint_.GetPosition(BallSituation::GK)), 0.24f) << moment;
            }
            Step(15);
        }
    }
}

TEST_F(Clips, JoyRaisesTheArmsOfARunnerAndGoesAtOnce) {
    animator_.SetBool(IsHappy, true);
    animator_.SetLayerWeight(1, 1.0f);
    Travel(kForward * 5.0f, 100);
    EXPECT_GT(Distance(Bone("LeftHand"), Bone("RightHand")), 1.2f);
    // No Step follows, so the new weight has to tell in the very next reading of the bones. An arm
    // that sank gradually would still be too far out.
    animator_.SetLayerWeight(1, 0.0f);
    EXPECT_LT(Distance(Bone("LeftHand"), Bone("RightHand")), 1.0f);
}

TEST_F(Clips, TheHeadTurnsNoFurtherThanANeckAllows) {
    const Animator& skeleton = *body_.Get<Animator>();
    const int head = skeleton.GetBone("Head");
    const auto yaw = [&] { return SignedAngle(kForward, Flat(skeleton.BoneInModel(head).rotation * kForward)); };
    const auto yawToward = [&](Vec3 target) {
        // Repeated so that a look which closes in by degrees has arrived before the angle is read.
        for (int frame = 0; frame < 20; ++frame) animator_.SetLook(0.5f, target, 1.0f);
        Step();
        return yaw();
    };
    EXPECT_NEAR(yawToward(YawRotation(-20.0f) * kForward * 30.0f), -20.0f, 5.0f);
    // A target 150 degrees round is past what the neck can do, and the head stops at about 40 on
    // the same side instead of following or giving up.
    EXPECT_NEAR(yawToward(YawRotation(150.0f) * kForward * 30.0f), 40.0f, 5.0f);

    // Nobody aims his head on the walk off the pitch.
    Travel(kForward * 3.0f, 120);
    // After 1.2 s without a call to SetLook the head has come back from 40 degrees by itself.
    EXPECT_NEAR(yaw(), 0.0f, 5.0f);
}

TEST_F(Clips, AnInactiveBodyIgnoresItsParameters) {
    animator_.SetFloat(Agility, 0.75f);
    body_.SetActive(false);
    animator_.SetFloat(Agility, 1.0f);
    animator_.SetTrigger(Tackled);
    // An inactive body reads as zero, not as the 0.75 stored in it. Once it is active again the
    // 0.75 is back, so the write of 1.0 was dropped and not merely delayed, and so was the
    // trigger, since he is still in Locomotion.
    EXPECT_EQ(animator_.GetFloat(Agility), 0.0f);
    body_.SetActive(true);
    Step();
    EXPECT_EQ(animator_.GetFloat(Agility), 0.75f);
    EXPECT_EQ(StateOf(body_), "Locomotion");
}

/// A player in a match, steered by the test between frames.
class Body : public TrainingGround {
protected:
    void SetUp() override { Begin(); }

    /// Stands him at `kSpot`, facing and heading along +z.
    static PlayerBase& Fresh() {
        PlayerBase& player = Place(Home(kMidfielder), kSpot, kForward);
        // Ten long steps let him settle after being placed. Tests that follow measure from a
        // standstill, such as the one that computes his speed after a single kStep.
        for (int step = 0; step < 10; ++step) player.ProcessMovement(1.0f);
        return player;
    }

    /// The whole of his body, not only the part that the match sees.
    static IPlayerController& ControllerOf(const PlayerBase& player) {
        return *player.Body().BodyObject().Get<IPlayerController>();
    }

    static constexpr Vec3 kSpot{30.0f, 0.0f, 20.0f};
};

TEST_F(Body, IsSizedByItsPlayer) {
    // The share is that of the capsule's radius: at a weight of 80 the striker gets 0.5556 m and
    // the keeper half of it, about 0.278 m.
    for (const auto& [slot, share] : {std::pair{kStriker, 1.0f}, {kKeeper, 0.5f}}) {
        const MatchPlayer& skills = Skills(Home(slot));
        const CapsuleCollider& capsule = Home(slot).Body().BodyCollider();
        EXPECT_NEAR(capsule.radius, 0.5556f * share * skills.player->weight / 80.0f, 1e-3f);
        // Height is in centimetres, so a man of 180 with a jump of 50 gets 1.44 + 0.2 = 1.64 m.
        EXPECT_NEAR(capsule.height, 0.008f * skills.player->height + 0.004f * skills.actualJump, 1e-3f);
        // A centre at half the height puts the bottom of the capsule level with the body's origin.
        EXPECT_EQ(capsule.center.y, capsule.height / 2.0f);
        // The model stands 1.75 m tall at a scale of one, so 1.80 m needs a scale of about 1.03.
        EXPECT_NEAR(capsule.Owner().Scale().y * 1.75f, skills.player->height / 100.0f, 0.04f);
    }
}

TEST_F(Body, EffortAndTheSharpnessOfTheTurnSetTheTargetSpeed) {
    using enum MovementType;
    // Straight ahead the effort alone decides. At full effort a right-angled turn leaves half the
    // speed and a turn right about leaves none. Each case starts from Fresh, as the turn is
    // measured from the way he is heading.
    for (const auto& [way, effort, expected] : {std::tuple{kForward, Relax, 0.25f},
                                                {kForward, Normal, 0.75f},
                                                {kRight, BestHeCanDo, 0.5f},
                                                {-kForward, BestHeCanDo, 0.0f}}) {
        PlayerBase& player = Fresh();
        EXPECT_FALSE(player.MoveTo(kStep, kSpot + way * 10.0f, false, effort));
        EXPECT_NEAR(player.TargetMoveSpeed(), expected, 1e-3f);
        EXPECT_NEAR(Length(player.Direction()), 1.0f, 1e-4f);
        EXPECT_EQ(player.Forward(), kForward) << "moving does not turn him";
    }
    PlayerBase& player = Fresh();
    // He has arrived once the target lies within his own radius along the ground. The 9 m of
    // height in this target must not count, or he could never reach a point below a high ball.
    EXPECT_TRUE(player.MoveTo(kStep, kSpot + Vec3(player.Body().BodyCollider().radius - 0.01f, 9.0f, 0.0f)));
}

TEST_F(Body, SpeedsUpByHisSkillBrakesLikeAnybodyAndStaysPutWhileFrozen) {
    PlayerBase& player = Fresh();
    const MatchPlayer& skills = Skills(player);
    player.MoveTo(kStep, kSpot + kForward * 30.0f);
    player.ProcessMovement(kStep);
    // Starting from nothing, a top speed of 8 and an acceleration of 0.5 would give 8 * 0.5 *
    // 0.025 = 0.1 m/s after one step.
    const float firstSpeed = skills.GetTopSpeed() * skills.GetAcceleration() * kStep;
    EXPECT_NEAR(player.MoveSpeed(), firstSpeed, 1e-3f);
    // The distance uses the speed reached in this step and not the one before it, so he already
    // moves in the first.
    EXPECT_NEAR(player.Position().z, kSpot.z + firstSpeed * kStep, 1e-4f);

    Match().StopPlay();
    const Vec3 frozenAt = player.Position();
    player.ProcessMovement(1.0f);
    EXPECT_EQ(player.Position(), frozenAt);
    EXPECT_EQ(player.Animator().GetFloat(Vertical), 0.0f);
    // The speed itself goes on rising while play is stopped; only the place and the shown pace are
    // held. The braking check below starts from this full speed.
    EXPECT_NEAR(player.MoveSpeed(), skills.GetTopSpeed(), 1e-3f);

    player.Stop(1.0f);
    player.ProcessMovement(0.1f);
    // A tenth of a second takes off 30 percent of top speed, with his acceleration skill playing
    // no part.
    EXPECT_NEAR(player.MoveSpeed(), skills.GetTopSpeed() * 0.7f, 1e-3f);
}

TEST_F(Body, HowSquarelyHeMustFaceDependsOnWhatHeHolds) {
    PlayerBase& player = Fresh();
    // With a time step of zero LookTo answers without turning him, so each angle is measured from
    // the same heading.
    const auto faces = [&](float degrees) { return player.LookTo(0.0f, YawRotation(degrees) * kForward); };
    // A zero vector names no direction, and he counts as facing it already.
    EXPECT_TRUE(player.LookTo(kStep, Vec3(0.0f)));
    EXPECT_TRUE(faces(59.0f));
    EXPECT_FALSE(faces(61.0f));
    GiveBall(player);
    Ball().Owner().SetPosition(kSpot + kUp * 0.5f);
    // The limit widens from 60 to 90 degrees with the ball held, and shrinks to 10 once he is to
    // take a throw.
    EXPECT_TRUE(faces(89.0f));
    EXPECT_FALSE(faces(91.0f));
    player.SetPiece().isThrowHolder = true;
    EXPECT_TRUE(faces(9.0f));
    EXPECT_FALSE(faces(11.0f));
}

TEST_F(Body, TheHitSuitsTheBallAndTheFootItsDirection) {
    const auto& options = EngineOptions_BallHitAnimations::Current();
    // Each height lies a centimetre past a limit from the options, so the cases still fall in the
    // right band when the options are tuned.
    const float low = options.ballHeightGroundHeaderUntil + 0.01f, middle = options.ballHeightVolleyStart + 0.01f;
    const float high = options.ballHeightVolleyEnd + 0.01f;
    struct Case {
        float height, heldFor, sideways;
        bool disableVolley;
        PlayerAnimatorVariable named;
        std::string_view played;
    };
    // The answer names the right-footed variable even when the left one is played: a sideways part
    // of -1 plays the _R clip, while 0 and 1 play the _L clip. The last two cases differ in the
    // time he has had the ball, and a second of it turns a header into a shot at the same height.
    for (const Case& hit : {Case{0.13f, 0.0f, -1.0f, false, Shoot_R, "Shoot_R"},
                            {0.13f, 0.0f, 0.0f, false, Shoot_R, "Shoot_L"},
                            {low, 0.0f, 1.0f, false, GroundHeader_R, "GroundHeader_L"},
                            {middle, 0.0f, -1.0f, false, Volley_R, "Volley_R"},
                            {middle, 0.0f, -1.0f, true, Header_R, "Header_R"},
                            {high, 0.0f, 1.0f, false, Header_R, "Header_L"},
                            {high, 1.0f, 1.0f, false, Shoot_R, "Shoot_L"}}) {
        IPlayerController& body = ControllerOf(Fresh());
        // Far from the player on purpose: the choice goes by the height of the ball and not by its
        // distance from him.
        Ball().Owner().SetPosition({60.0f, hit.height, 30.0f});
        EXPECT_EQ(body.HitBall({hit.sideways, 3.0f, 9.0f}, Shoot_R, Time::Now() - hit.heldFor, hit.disableVolley),
                  hit.named);
        Step();
        EXPECT_EQ(StateOf(body.BodyObject()), hit.played);
    }

    IPlayerController& body = ControllerOf(Fresh());
    body.Animator().SetBool(ThrowInIdle, true);
    // A raised ThrowInIdle overrides the pass that was asked for, and the throw uses the flag up.
    EXPECT_EQ(body.HitBall(kForward, Pass_R, 0.0f, true), Throw_R);
    EXPECT_FALSE(body.Animator().GetBool(ThrowInIdle));
    // While one of the blocking actions plays, no hit starts and the answer is empty. The Step is
    // needed for the animator to enter that action first.
    body.Animator().SetTrigger(options.ballHitActionBlockers.at(0));
    Step();
    EXPECT_EQ(body.HitBall(kForward, Pass_R, 0.0f, true), std::nullopt);
}

TEST_F(Body, AKickThatIsCutShortLeavesNoHitPending) {
    const std::function<void(IPlayerController&)> interruptions[] = {
        [](IPlayerController& body) { body.Animator().SetTrigger(Spin); },
        [](IPlayerController& body) { body.SetInstantPosition(kSpot + kRight * 10.0f); }};
    for (const auto& interrupt : interruptions) {
        // Cut short before the kick has had a single frame, and again three frames into it. In
        // both cases the hit must still be pending, or the interruption would come too late to
        // test anything.
        for (const int frames : {0, 3}) {
            PlayerBase& player = GiveBall(Fresh());
            // Keeps him from starting a kick of his own.
            player.Body().SetPhysicsEnabled(false);
            player.Pass(kSpot + kForward * 10.0f, 1.0f);
            Step(frames);
            ASSERT_TRUE(player.HasPendingHit());
            interrupt(ControllerOf(player));
            Step();
            EXPECT_FALSE(player.HasPendingHit());
            // Long enough for a hit that was left behind to strike after all, which would cost him
            // the ball.
            StepFor(0.5s);
            EXPECT_TRUE(player.IsHoldingBall());
        }
    }
}

TEST_F(Body, TheTakerOfARestartIsShownAtTheBallAndNeverMoved) {
    PlayerBase& player = Fresh();
    const Vec3 spot = kSpot + Vec3(0.5f, 0.1f, 1.0f);
    Match().ReleaseTaker();
    Ball().ResetBall(spot);
    Ball().Hold(player);
    player.Cross(kSpot + Vec3(-5.0f, 0.0f, 30.0f));
    // The holder becomes null when the kick leaves his foot, so the bones are read at the moment
    // of the strike.
    ASSERT_TRUE(StepUntilHolder(nullptr));
    EXPECT_LT(Distance(BonePosition(player.Body().BodyObject(), "RightToes"), spot), 0.3f);
    const Object& body = player.Body().BodyObject();
    // The shift moves only the drawn body. With the ball 1 m ahead and a scale of one he is drawn
    // about 0.56 m forward, which leaves 0.44 m to the ball, while his position in the match stays
    // where it was.
    EXPECT_NEAR(spot.z - (kSpot + body.Get<Animator>()->Shift()).z, 0.44f * body.Scale().z, 0.05f)
        << "he has not stepped back";
    EXPECT_LT(Distance(player.Position(), kSpot), 0.02f);
}

TEST_F(Body, ARunnerIsShownPullingUpAtTheWhistleUntilHeIsPutInHisPlace) {
    PlayerBase& player = Fresh();
    const Animator& animator = *player.Body().BodyObject().Get<Animator>();
    player.MoveTo(kStep, kSpot + kForward * 30.0f);
    player.ProcessMovement(1.0f);
    const Vec3 stoppedAt = player.Position();
    Match().StopPlay();
    StepFor(1s);
    EXPECT_LT(Distance(player.Position(), stoppedAt), 0.02f);
    // He is drawn one to three metres past the place where the match stopped him, as a runner
    // needs that room to pull up.
    EXPECT_NEAR(animator.Shift().z, 2.0f, 1.0f);

    player.Body().SetInstantPosition(stoppedAt + kRight);
    Step();
    // Being put somewhere ends the pulling up at once. A shift left over would draw him beside his
    // new place.
    EXPECT_EQ(animator.Shift(), Vec3(0.0f));
}

TEST_F(Body, AKeeperIsShownSetWhileHeHuntsRoundHisSpot) {
    Object& body = Place(Home(kKeeper), kSpot).Body().BodyObject();
    // Out of play he makes no moves of his own, so the places below are the only thing that moves
    // him.
    Home(kKeeper).Body().SetPhysicsEnabled(false);
    const auto shownAt = [&](Vec3 place) {
        body.SetPosition(place);
        Step();
        // The place given by the match plus the shift, which is where the spectator sees him.
        return place + body.Get<Animator>()->Shift();
    };
    for (int frame = 0; frame < 30; ++frame) shownAt(kSpot);
    const Vec3 set = shownAt(kSpot);
    // Two rounds of a circle of 0.4 m, about 8 cm a frame. The match moves him by up to 0.8 m
    // across while he is drawn within 10 cm of one point.
    for (float turn = 0.0f; turn < 720.0f; turn += 12.0f) {
        EXPECT_LT(Distance(shownAt(set + YawRotation(turn) * kForward * 0.4f), set), 0.1f);
    }
    for (float run = 0.0f; run < 6.0f; run += 0.12f) {
        // The drawn body may trail a real run by about a metre and no more, so the steadying
        // cannot leave him behind.
        EXPECT_LT(Distance(shownAt(set + kForward * run), set + kForward * run), 1.01f) << "but he keeps up with a run";
    }
}

TEST_F(Body, AKeepersHandsMeetAShotHighOrLowAndHeStaysUpForOneAtHim) {
    for (const auto& [aside, height, clip] : {std::tuple{1.0f, 0.3f, "GKJumpLeft"},
                                              {-1.0f, 1.7f, "GKJumpRight"},
                                              {0.2f, 1.7f, "GKBlock"},
                                              {-0.2f, 0.3f, "GKBlock"}}) {
        SCOPED_TRACE(testing::Message() << aside << " aside at " << height);
        // Every shot gets a new match, so that no dive or skill from the previous case carries
        // over.
        Restart();
        Begin();
        PlayerBase& keeper = Place(Home(kKeeper), {1.7f, 0.0f, 30.0f});
        // Full skills take his reading of the shot out of the question, leaving only whether the
        // hands get there.
        Skills(keeper).actualReaction = Skills(keeper).actualJump = Skills(keeper).actualPositioning = 100;
        const Object& body = keeper.Body().BodyObject();
        constexpr float kFlight = 0.5f;
        // Covers the 10 m from x = 12 to x = 2 in half a second. The upward part cancels gravity
        // over that time, so the ball rises, falls and is back at its starting height on arrival,
        // which is the point that the hands are compared with.
        LaunchBall({12.0f, height, 30.0f + aside}, Vec3(-10.0f / kFlight, 0, 0) - physics::kGravity * (kFlight / 2.0f));
        ASSERT_TRUE(StepUntil(
            [&] {
                // Run on every frame because the touch may come on any of them, and the bones must
                // be those drawn at that moment.
                World::Get().RunPreDraw();
                return Ball().lastTouchedPlayer == &keeper;
            },
            0.6s));
        EXPECT_EQ(StateOf(body), clip);
        const Vec3 hands = (BonePosition(body, "LeftHand") + BonePosition(body, "RightHand")) / 2.0f;
        EXPECT_LT(Distance(hands, Vec3(2.0f, height, 30.0f + aside)), 0.35f);
    }
}

TEST_F(Body, ABootGoesOutToMeetAPass) {
    PlayerBase& player = Fresh();
    const Object& body = player.Body().BodyObject();
    // The ball starts 3 m ahead and 0.4 m to his side, and at 9 m/s reaches him in about a third
    // of a second.
    LaunchBall(kSpot + Vec3(0.4f, pitch::kBallRadius, 3.0f), -kForward * 9.0f);
    ASSERT_TRUE(StepUntil(
        [&] {
            World::Get().RunPreDraw();
            return Ball().lastTouchedPlayer == &player;
        },
        1s));
    // Either boot will do. The distance is to the centre of the ball, so it includes the radius.
    EXPECT_LT(std::min(Distance(BonePosition(body, "LeftToes"), Ball().Position()),
                       Distance(BonePosition(body, "RightToes"), Ball().Position())),
              0.22f);
}

TEST_F(Body, AFootsShadowFadesAsItLiftsAndGoesWithTheBody) {
    const auto shownShadows = [] {
        auto shadows =
            presentation::FootShadowRenderer::Current()->Owner().GetAllInChildren<presentation::FootShadow>();
        // The renderer may hold shadows of other feet or idle ones, so only those in use within a
        // metre of the spot are kept.
        std::erase_if(shadows, [](auto* shadow) {
            return !shadow->IsActiveAndEnabled() || Distance(shadow->Owner().Position(), kSpot) > 1.0f;
        });
        return shadows;
    };
    Object& body = scene::Instantiate("PlayerController");
    Step();
    // The shadow is nearly gone at 10 cm and has no power left at 20 cm, yet both feet keep theirs
    // in the list.
    for (const auto& [lift, power] : {std::pair{0.1f, 0.05f}, {0.2f, 0.0f}}) {
        body.SetPosition(kSpot + kUp * lift);
        World::Get().RunPreDraw();
        ASSERT_EQ(shownShadows().size(), 2u);
        EXPECT_NEAR(shownShadows()[0]->Power(), power, 0.01f);
    }
    body.Destroy();
    Step();
    EXPECT_TRUE(shownShadows().empty());
}

TEST_F(Clips, LookingAtThePosesDoesNotChangeTheMatch) {
    // Each run starts over with the same frame length, so the two differ in nothing but the
    // pre-draw pass.
    const auto play = [&](bool looks) {
        Restart();
        frameSeconds = 1.0 / 30.0;
        StartMatch();
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            if (looks) World::Get().RunPreDraw();
        }
        return Ball().Position();
    };
    const Vec3 unseen = play(false);
    // Shows that the ball was really played in the ten seconds. Two runs in which nothing happened
    // would agree as well.
    EXPECT_GT(Distance(unseen, pitch::kCentreSpot), 1.0f);
    // Exact equality: the smallest influence of drawing on the simulation would grow over 300
    // frames.
    EXPECT_EQ(play(true), unseen);
}

}  // namespace
}  // namespace korvel::presentation
