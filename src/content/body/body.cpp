#include "content/body/body.h"

#include "content/body/looks.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "presentation/body/code_based_controller.h"
#include "presentation/body/player_animator.h"
#include "presentation/body/player_graphic.h"
#include "presentation/body/touch_ups.h"
#include "presentation/graphics/player_ui.h"

namespace korvel::content {
namespace {

using namespace presentation;

Rigidbody& AddRigidbody(Object& body) {
    auto& rigidbody = body.Add<Rigidbody>();
    rigidbody.drag = 1.0f;
    rigidbody.isKinematic = true;
    rigidbody.frozenPosition = {.y = true};
    rigidbody.frozenRotation = {true, true, true};
    return rigidbody;
}

/// A wrist behind the ball with the fingers spread over its side; `side` is 1 for the right hand and -1 for the left.
BonePose Grip(float side) {
    // At rest the fingers point down and this far outward.
    constexpr float kRestSpread = 33.0f;
    return {{side * 0.135f, -0.05f, -0.085f}, Euler({-108.0f, 0.0f, 0.0f}) * AngleAxis(-side * kRestSpread, kForward)};
}

IKController& AddKeeperHands(Object& body, Animator& animator, const PlayerBallPoint& ballPoint) {
    auto& hands = body.Add<IKController>(animator, ballPoint);
    hands.weightCurve = AnimationCurve::Linear({{0.0f, 0.0f}, {0.5f, 0.75f}, {1.0f, 1.0f}});
    hands.curveSpeed = 7.0f;
    hands.leftHand = Grip(-1.0f);
    hands.rightHand = Grip(1.0f);
    return hands;
}

void BuildBody(Object& body) {
    Rigidbody& rigidbody = AddRigidbody(body);
    auto& collider = body.Add<CapsuleCollider>();
    // It takes its size from the player, and comes on with his physics.
    collider.SetEnabled(false);

    auto& animator = body.Add<Animator>(StateMachine::Load("Animation/Footballer.json"));
    // Before whatever is placed by the pose.
    body.Add<Footwork>(animator);
    body.Add<BallReach>(animator, collider);
    AddLooks(body, animator);
    body.Add<BodyShadows>(animator).footShadowForwardOffset = 0.07f;

    auto& playerAnimator = body.Add<PlayerAnimator>(animator);
    body.Add<PlayerEventReceiver>(animator);
    auto& dribble = body.Add<DribbleAnimator>();
    auto& ballPoint = body.Add<PlayerBallPoint>(
        animator, dribble, std::array<std::string_view, 3>{"BallInHands", "BallOverHead", "BallAtFeet"});
    playerAnimator.ballDribbleAnimator = &dribble;
    playerAnimator.headLook = &body.Add<HeadLook>(animator);
    playerAnimator.gkIkController = &AddKeeperHands(body, animator, ballPoint);
    playerAnimator.playerGraphic = body.Get<PlayerGraphic>();

    body.Add<CodeBasedController>(CodeBasedController::Parts{rigidbody, collider, playerAnimator, ballPoint,
                                                             *playerAnimator.playerGraphic,
                                                             *body.Get<presentation::PlayerUI>()});
}

}  // namespace

void RegisterBody() { scene::RegisterTemplate("PlayerController", BuildBody); }

}  // namespace korvel::content
