#include "content/match/match_object.h"

#include "match/ball/ball.h"
#include "match/flow/match_engine_loader.h"
#include "match/flow/match_manager.h"
#include "match/players/tags.h"
#include "match/team/game_team.h"
#include "match/team/goal_net.h"
#include "presentation/audio/game_audio.h"
#include "presentation/graphics/ball_effects.h"

namespace korvel::content {
namespace {

using namespace match;
using namespace match::pitch;

// Each is multiplied by the ball's own material.
constexpr PhysicsMaterial kTurf{.friction = 0.8f, .bounciness = 0.78f};
constexpr PhysicsMaterial kWoodwork{.friction = 0.3f, .bounciness = 0.8f};
constexpr PhysicsMaterial kNetting{.friction = 0.9f, .bounciness = 0.08f};
constexpr PhysicsMaterial kBoards{.friction = 0.5f, .bounciness = 0.35f};
constexpr PhysicsMaterial kBodies{.friction = 0.2f, .bounciness = 0.55f};

/// Further than the ball can fly, in any direction.
constexpr float kFar = 150.0f;
/// A zone reports the ball's first touch, and the whole of the ball must be over the line.
constexpr float kOverTheLine = 2.0f * kBallRadius;
/// Of each of a net's two layers, the inside and the outside.
constexpr float kNetThickness = 0.08f;
constexpr float kHalfMouth = kGoalWidth / 2.0f;
constexpr float kHalfWidth = kWidth / 2.0f;

constexpr float kBoardHeight = 1.0f;
/// How far behind the boards a ball that clears them is caught.
constexpr float kCatchDistance = 4.0f;

/// A part that only the ball meets.
template <class Shape, class... Args>
Shape& AddPart(Object& parent, std::string_view name, Vec3 position, PhysicsMaterial material, Args... shape) {
    Object& part = parent.AddChild(std::string(name));
    part.SetTag(part.Name());
    part.SetLocalPosition(position);
    Shape& collider = part.Add<Shape>(shape...);
    collider.material = material;
    collider.collidesWith = Layer(tags::kBallLayer);
    return collider;
}

/// Named and tagged `name`, between two opposite corners.
BoxCollider& AddBox(Object& parent, std::string_view name, Vec3 from, Vec3 to, PhysicsMaterial material = {}) {
    return AddPart<BoxCollider>(parent, name, (from + to) / 2.0f, material, glm::abs(to - from));
}

void AddZone(Object& parent, std::string_view tag, Vec3 from, Vec3 to) {
    AddBox(parent, tag, from, to).isTrigger = true;
}

// From here to `AddGoal`, the origin is the centre of the goal line, +z points into the pitch and x runs across it.

void AddWoodwork(Object& goal) {
    const float postX = kHalfMouth + kPostRadius;
    const float top = kGoalHeight + 2.0f * kPostRadius;
    for (const float side : {-1.0f, 1.0f}) {
        AddPart<CapsuleCollider>(goal, tags::kWoodwork, {side * postX, top / 2.0f, 0.0f}, kWoodwork, kPostRadius, top);
    }
    auto& bar = AddPart<CapsuleCollider>(goal, tags::kWoodwork, {0.0f, top - kPostRadius, 0.0f}, kWoodwork, kPostRadius,
                                         2.0f * (postX + kPostRadius));
    bar.Owner().SetLocalRotation(AngleAxis(90.0f, kForward));
}

/// Sides, roof and back, `outset` further out than the inside of the goal.
void AddNetLayer(Object& goal, std::string_view tag, float outset) {
    const Vec3 inner = Vec3(kHalfMouth, kGoalHeight, kGoalDepth) + outset;
    const Vec3 outer = inner + kNetThickness;
    // The netting starts behind the frame, so that a ball which clips a post meets the post.
    const float front = -2.0f * kPostRadius;
    for (const float side : {-1.0f, 1.0f}) {
        AddBox(goal, tag, {side * inner.x, 0.0f, front}, {side * outer.x, outer.y, -outer.z}, kNetting);
    }
    AddBox(goal, tag, {-outer.x, inner.y, front}, {outer.x, outer.y, -outer.z}, kNetting);
    AddBox(goal, tag, {-outer.x, 0.0f, -inner.z}, {outer.x, outer.y, -outer.z}, kNetting);
}

void AddEndZones(Object& goal) {
    AddZone(goal, zone_tags::kGoal, {-kHalfMouth, 0.0f, -kOverTheLine}, {kHalfMouth, kGoalHeight, -kGoalDepth});

    const Vec2 outside = Vec2(kHalfMouth, kGoalHeight) + 2.0f * kNetThickness;
    for (const float side : {-1.0f, 1.0f}) {
        AddZone(goal, zone_tags::kOut, {side * outside.x, 0.0f, -kOverTheLine}, {side * kFar, kFar, -kFar});
    }
    AddZone(goal, zone_tags::kOut, {-outside.x, outside.y, -kOverTheLine}, {outside.x, kFar, -kFar});
}

/// An invisible curtain across the goal mouth, off until it is needed.
Object& AddCurtain(Object& goal, std::string name) {
    Object& group = goal.AddChild(std::move(name));
    group.SetActive(false);
    AddBox(group, "Curtain", {-kHalfMouth, 0.0f, 0.0f}, {kHalfMouth, kGoalHeight, 0.3f}, kNetting);
    return group;
}

std::vector<Vec3> AimPoints(const Object& goal) {
    std::vector<Vec3> points;
    for (const float height : {0.35f, 1.7f}) {
        for (const float across : {-3.0f, -2.1f, 2.1f, 3.0f})
            points.push_back(goal.TransformPoint({across, height, 0.0f}));
    }
    return points;
}

GoalNet& AddGoal(Object& root, std::string name, float x, Vec3 direction) {
    Object& goal = root.AddChild(std::move(name));
    goal.SetLocalPosition({x, 0.0f, kHalfWidth});
    goal.SetLocalRotation(LookRotation(direction));
    AddWoodwork(goal);
    AddNetLayer(goal, tags::kGoalNet, 0.0f);
    AddNetLayer(goal, tags::kGoalOut, kNetThickness);
    AddEndZones(goal);

    auto& net = goal.Add<GoalNet>();
    net.position = goal.Position();
    net.direction = direction;
    net.leftLimit = goal.TransformPoint({kHalfMouth, 0.0f, 0.0f});
    net.rightLimit = goal.TransformPoint({-kHalfMouth, 0.0f, 0.0f});
    net.goalPoints = AimPoints(goal);
    net.goalColliders = &AddCurtain(goal, "GoalColliders");
    net.outColliders = &AddCurtain(goal, "OutColliders");
    return net;
}

BoxCollider& AddGoalArea(const GoalNet& net) {
    BoxCollider& area = AddBox(net.Owner(), "GoalArea", {-kGoalAreaWidth / 2.0f, -1.0f, 0.0f},
                               {kGoalAreaWidth / 2.0f, kGoalHeight, kGoalAreaDepth});
    // It is only asked what it contains.
    area.SetEnabled(false);
    return area;
}

/// Four thick walls whose insides stand `beyond` further out than the advertising boards.
void AddWalls(Object& root, std::string_view name, float beyond, float height, PhysicsMaterial material) {
    constexpr float kThickness = 0.5f;
    const Vec3 margin = Vec3(kBoardsBehindGoalLine + beyond, 0.0f, kBoardsBeyondTouchLine + beyond);
    const Vec3 low = -margin;
    const Vec3 high = Vec3(kLength, height, kWidth) + margin;
    AddBox(root, name, low, {low.x - kThickness, height, high.z}, material);
    AddBox(root, name, low, {high.x, height, low.z - kThickness}, material);
    AddBox(root, name, {high.x + kThickness, 0.0f, low.z}, high, material);
    AddBox(root, name, {low.x, 0.0f, high.z + kThickness}, high, material);
}

void AddBounds(Object& root) {
    AddBox(root, "Ground", kCentreSpot - Vec3(kFar, 2.0f, kFar), kCentreSpot + Vec3(kFar, 0.0f, kFar), kTurf);
    AddWalls(root, "Boards", 0.0f, kBoardHeight, kBoards);
    AddWalls(root, "Stands", kCatchDistance, kFar, kNetting);
    AddZone(root, zone_tags::kThrowIn, {0.0f, 0.0f, -kOverTheLine}, {kLength, kFar, -kFar});
    AddZone(root, zone_tags::kThrowIn, {0.0f, 0.0f, kWidth + kOverTheLine}, {kLength, kFar, kWidth + kFar});
}

Ball& AddBall(Object& root, MatchManager& manager) {
    const Data tuning = Data::Load("Match/Ball.json");
    Object& object = root.AddChild("Ball");
    object.SetLayer(Layer(tags::kBallLayer));
    object.SetLocalPosition(kCentreSpot + kUp * kBallRadius);

    auto& body = object.Add<Rigidbody>();
    tuning.Require("mass", body.mass);
    // The kicks are impulses: a much heavier ball barely moves and a much lighter one flies off (kg).
    if (!(body.mass >= 0.2f && body.mass <= 1.0f)) tuning["mass"].Fail("must be from 0.2 to 1");
    tuning.Require("drag", body.drag);
    tuning.Require("angularDrag", body.angularDrag);
    auto& sphere = object.Add<SphereCollider>(kBallRadius);
    tuning.Require("friction", sphere.material.friction);
    tuning.Require("bounciness", sphere.material.bounciness);

    auto& ball = object.Add<Ball>(manager, body, sphere);
    tuning.Require("followSpeedCurve", ball.followSpeedCurve);
    tuning.Require("holdedBallFollowSpeed", ball.holdedBallFollowSpeed);
    ball.ballAssetPoint = &object.AddChild("Look");
    ball.ballAssetPoint->Add<RigidbodyInterpolation>();
    ball.crossIndicator = &scene::Instantiate("CrossIndicator", &root);
    ball.crossIndicator->SetActive(false);
    object.Add<presentation::BallEffects>(body, scene::Instantiate("BallShadow", &root));
    return ball;
}

/// One point for each corner index, so far from its goal line and from its touch line.
std::array<Vec3, 4> AtEachCorner(float x, float z) {
    return {{{x, 0.0f, z}, {x, 0.0f, kWidth - z}, {kLength - x, 0.0f, z}, {kLength - x, 0.0f, kWidth - z}}};
}

void BuildMatchObject(Object& root) {
    auto& manager = root.Add<MatchManager>();
    MatchGround ground{.home = &root.AddChild("HomeTeam").Add<GameTeam>(manager, 0),
                       .away = &root.AddChild("AwayTeam").Add<GameTeam>(manager, 1),
                       .homeGoal = &AddGoal(root, "HomeGoal", 0.0f, kRight),
                       .awayGoal = &AddGoal(root, "AwayGoal", kLength, -kRight)};
    ground.goalAreas = {&AddGoalArea(*ground.homeGoal), &AddGoalArea(*ground.awayGoal)};
    AddBounds(root);
    ground.ball = &AddBall(root, manager);

    // On the arc, and to the side of it from which the taker's run-up misses the flag.
    ground.cornerSpots = AtEachCorner(0.2f, 0.85f);
    ground.goalKickSpots = AtEachCorner(kGoalAreaDepth, kHalfWidth - 3.0f);
    const std::array<Vec3, 4> byTheFlags = AtEachCorner(3.0f, 3.0f);
    ground.celebrationPoints.assign(byTheFlags.begin(), byTheFlags.end());
    ground.playerColliderMaterial = kBodies;
    manager.SetUp(std::move(ground));
    root.Add<presentation::MatchAudio>("Sounds/MatchSounds.json");
}

}  // namespace

void RegisterMatchObject() { scene::RegisterTemplate(MatchEngineLoader::kMatchTemplate, BuildMatchObject); }

}  // namespace korvel::content
