#include "presentation/graphics/ball_effects.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "match/flow/match_events.h"

namespace korvel::presentation {
namespace {

constexpr PropertyName kBallPosition = "_BallPosition";
constexpr PropertyName kNetsFactor = "_NetsFactor";
constexpr PropertyName kShadowPower = "_Power";

/// Scaled seconds for which the nets swell after a goal, and the rates (1/s) at which they swell and settle.
constexpr float kNetFlashTime = 0.25f;
constexpr float kNetsSwellRate = 5.0f;
constexpr float kNetsSettleRate = 0.5f;
/// The shadow is gone once the ball is this high (m).
constexpr float kShadowReach = 0.6f;

}  // namespace

BallEffects::BallEffects(const Rigidbody& ball, Object& shadow) : ball_(ball), shadow_(shadow) {
    const std::vector<MeshRenderer*> renderers = shadow.GetAllInChildren<MeshRenderer>();
    if (!renderers.empty()) shadowMaterial_ = renderers.front()->material;
}

void BallEffects::OnEnable() { event_manager::Subscribe(*this, &BallEffects::OnGoal); }

void BallEffects::OnDisable() { event_manager::UnSubscribe(*this, &BallEffects::OnGoal); }

void BallEffects::OnGoal(const GoalEvent&) { netFlashUntil_ = Time::Now() + kNetFlashTime; }

void BallEffects::LateUpdate() {
    ShaderProperties& globals = ShaderGlobals();
    const bool isOnGoal = Time::Now() < netFlashUntil_;
    const float rate = isOnGoal ? kNetsSwellRate : kNetsSettleRate;
    globals.SetFloat(kNetsFactor, Lerp(globals.GetFloat(kNetsFactor), isOnGoal ? 1.0f : 0.0f, Time::Delta() * rate));

    const Vec3 position = ball_.SmoothPosition();
    globals.SetVector(kBallPosition, Vec4(position, 0.0f));
    shadow_.SetPosition(Flat(position));
    if (shadowMaterial_) shadowMaterial_->SetFloat(kShadowPower, std::max(0.0f, kShadowReach - position.y));
}

}  // namespace korvel::presentation
