/*
 * Throws one ball at simple obstacles and compares its position, velocity and contact counts with
 * values worked out by hand. The fixture builds the ball from a body, a sphere and a component
 * that counts contact callbacks; each test places shapes, launches the ball and steps the engine.
 * A frame is made as long as one fixed physics step, so that frames and physics steps go together.
 */
#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace korvel {
namespace {

constexpr float kRadius = 0.13f;
constexpr float kMass = 0.43f;

struct TouchCounter : Component {
    int enters = 0, stays = 0, triggers = 0;
    Vec3 impulse{0.0f};

    void OnCollisionEnter(const Collision& collision) override {
        ++enters;
        impulse += collision.impulse;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnTriggerStay(Collider&) override { ++triggers; }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        frameSeconds = Time::kFixedDelta;
        body_.mass = kMass;
        sphere_.material.bounciness = 0.75f;
    }

    template <class Shape, class... Args>
    Shape& Place(Vec3 position, Args... size) {
        Object& object = Object::Create("Obstacle");
        object.SetPosition(position);
        Shape& shape = object.Add<Shape>(size...);
        // With 1 here the ball's own 0.75 decides the rebound, which the tests below rely on.
        shape.material.bounciness = 1.0f;
        return shape;
    }

    // The slab is 2 high around y = -1, so its top lies at y = 0 and a resting ball's centre at
    // kRadius.
    BoxCollider& LayGround() { return Place<BoxCollider>({0.0f, -1.0f, 0.0f}, Vec3(200.0f, 2.0f, 200.0f)); }

    void Launch(Vec3 from, Vec3 velocity) {
        ball_.SetPosition(from);
        body_.velocity = velocity;
        body_.angularVelocity = Vec3(0.0f);
    }

    // Members are initialised in this order, before the constructor body that sets mass and
    // bounciness, so the ball exists before its components are added.
    Object& ball_ = Object::Create("Ball");
    Rigidbody& body_ = ball_.Add<Rigidbody>();
    SphereCollider& sphere_ = ball_.Add<SphereCollider>(kRadius);
    TouchCounter& touches_ = ball_.Add<TouchCounter>();
};

TEST_F(PhysicsTest, AHardShotComesBackOffAPost) {
    Place<CapsuleCollider>({0.0f, 1.2f, 0.0f}, 0.06f, 2.4f);
    body_.useGravity = false;
    for (int shot = 0; shot < 200; ++shot) {
        // The varied distance puts the post at a different fraction of a step each time. The
        // sideways offset of at most 0.04 is less than both radii together, 0.13 + 0.06, so a
        // straight shot has to hit.
        Launch({-random::Range(2.0f, 3.0f), 1.0f, random::Range(-0.04f, 0.04f)}, {35.0f, 0.0f, 0.0f});
        Step(10);
        ASSERT_LT(ball_.Position().x, 0.0f) << "shot " << shot << " went through";
        ASSERT_GT(Length(body_.velocity), 15.0f) << "shot " << shot << " dropped dead";
    }
}

TEST_F(PhysicsTest, BouncesRepeatWhereverInAStepTheBallLands) {
    LayGround();
    for (float height = 2.0f; height < 2.13f; height += 0.01f) {
        Launch({0.0f, height + kRadius, 0.0f}, Vec3(0.0f));
        ASSERT_TRUE(StepUntil([&] { return body_.velocity.y > 0.0f; }, 2s));
        ASSERT_TRUE(StepUntil([&] { return body_.velocity.y <= 0.0f; }, 2s));
        // Height goes with the square of the speed, so keeping 0.75 of the speed gives 0.5625 of
        // the height: 2 comes back as about 1.125.
        EXPECT_NEAR((ball_.Position().y - kRadius) / height, 0.75f * 0.75f, 0.04f);
    }
}

TEST_F(PhysicsTest, ABallRollsStraightAndDragBringsItToRest) {
    LayGround();
    body_.drag = 0.5f;
    body_.angularDrag = 1.0f;
    Launch({-40.0f, kRadius, 30.0f}, {12.0f, 0.0f, 0.0f});
    StepFor(20s);
    EXPECT_GT(ball_.Position().x, -30.0f);
    EXPECT_NEAR(ball_.Position().y, kRadius, 0.01f);
    EXPECT_NEAR(ball_.Position().z, 30.0f, 0.01f);
    EXPECT_LT(Length(body_.velocity), 0.05f);
    EXPECT_GT(touches_.stays, 800);
}

TEST_F(PhysicsTest, AContactIsReportedOnceWithItsWholeImpulse) {
    Place<BoxCollider>({3.0f, 0.0f, 0.0f}, Vec3(1.0f, 5.0f, 5.0f));
    body_.useGravity = false;
    Launch(Vec3(0.0f), {20.0f, 0.0f, 0.0f});
    Step(30);
    EXPECT_EQ(touches_.enters, 1);
    // Momentum along x goes from 0.43 * 20 = 8.6 to -6.45, a change of -15.05. A contact reported
    // twice would add its impulse twice.
    EXPECT_NEAR(touches_.impulse.x, -kMass * 20.0f * 1.75f, 0.2f);
}

TEST_F(PhysicsTest, TriggersIgnoredPairsAndOtherLayersStopNothing) {
    Place<BoxCollider>({2.0f, 0.0f, 0.0f}, Vec3(1.0f)).isTrigger = true;
    Place<BoxCollider>({4.0f, 0.0f, 0.0f}, Vec3(1.0f)).collidesWith = Layer("Other");
    BoxCollider& ignored = Place<BoxCollider>({6.0f, 0.0f, 0.0f}, Vec3(1.0f));
    sphere_.IgnoreCollision(ignored);
    body_.useGravity = false;

    Launch(Vec3(0.0f), {10.0f, 0.0f, 0.0f});
    StepFor(1s);
    EXPECT_NEAR(ball_.Position().x, 10.0f, 0.25f);
    // The ball overlaps the trigger from x = 1.37 to 2.63, which is 1.26 units or 0.126 s at this
    // speed; the count is the steps that fit in.
    EXPECT_NEAR(touches_.triggers, 7, 1);
    EXPECT_EQ(touches_.enters, 0);

    // Lifted from the other side than the one that set it, so the setting has to belong to the
    // pair. On the way back only this box stops the ball.
    ignored.IgnoreCollision(sphere_, false);
    body_.velocity.x = -10.0f;
    StepFor(1s);
    EXPECT_EQ(touches_.enters, 1);
}

TEST_F(PhysicsTest, KinematicBodiesAndFrozenAxesHoldStill) {
    Launch({0.0f, 5.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    body_.isKinematic = true;
    StepFor(1s);
    EXPECT_EQ(ball_.Position(), Vec3(0.0f, 5.0f, 0.0f));

    // The velocity given by Launch outlasts the kinematic second and now carries the ball about 1
    // unit, while the frozen y holds it against gravity.
    body_.isKinematic = false;
    body_.frozenPosition.y = true;
    StepFor(1s);
    EXPECT_NEAR(ball_.Position().x, 1.0f, 0.03f);
    EXPECT_EQ(ball_.Position().y, 5.0f);
}

TEST_F(PhysicsTest, OverlapBoxSeesWhereThingsStandNowOnTheLayersAskedFor) {
    LayGround();
    ball_.SetLayer(Layer("Ball"));
    const auto isInTurnedBox = [&](Vec3 position) {
        ball_.SetPosition(position);
        // The half extents 0.5 and 3 swap axes in the quarter turn, so the box reaches 3 along x:
        // a ball at 3.1 touches it (3.1 - 0.13 = 2.97), one at 3.2 does not (3.07). The ground
        // overlaps too but is on another layer.
        return physics::OverlapBox(Vec3(0.0f), {0.5f, 1.0f, 3.0f}, YawRotation(90.0f), Layer("Ball")) ==
               std::vector<Collider*>{&sphere_};
    };
    EXPECT_TRUE(isInTurnedBox(Vec3(0.0f)));
    EXPECT_TRUE(isInTurnedBox({3.1f, 0.0f, 0.0f}));
    EXPECT_FALSE(isInTurnedBox({3.2f, 0.0f, 0.0f}));
    EXPECT_FALSE(isInTurnedBox({0.0f, 0.0f, 2.0f}));
}

}  // namespace
}  // namespace korvel
