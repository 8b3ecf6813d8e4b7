/*
 * Each frame, asks the chosen camera for a pose that films the current point, then either jumps
 * the rig there or eases toward it. Switching cameras and focusing on the ball set a one-shot flag
 * that makes the next applied pose a cut; SetTarget leaves it alone, so a new target is reached by
 * gliding.
 */
#include "presentation/cameras/camera_system.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "foundation/events/match_events.h"
#include "match/ball/ball.h"

namespace korvel::presentation {

void CameraSystem::Start() { Run(SwitchCamera("Stadium")); }

Task<> CameraSystem::SwitchCamera(std::string cameraType) {
    log::Info(log::kPresentation, "[CameraSystem] Switch Camera: {}", cameraType);
    // The previous camera goes on filming until the asset arrives. The name is taken by value
    // because it must outlive this wait.
    currentCamera_ = co_await matchCameras.FindAsync(cameraType);
    currentCameraType_ = std::move(cameraType);
    instantTransitionInNextFrame_ = true;
    Announce();
}

void CameraSystem::SetTarget(Object* target) {
    log::Info(log::kPresentation, "[SetTarget] {}", target != nullptr ? target->Name().c_str() : "");
    target_ = target;
    targetBody_ = target != nullptr ? target->Get<Rigidbody>() : nullptr;
    Announce();
}

void CameraSystem::FocusToBall() {
    const match::Ball* ball = match::Ball::Current();
    SetTarget(ball != nullptr ? &ball->Owner() : nullptr);
    // A fixed point would win over the ball in FilmedPoint, so it has to go.
    targetPosition.reset();
    instantTransitionInNextFrame_ = true;
}

void CameraSystem::Announce() const {
    if (target_) return event_manager::Trigger(MatchCameraActiveEvent{});
    event_manager::TriggerNone<MatchCameraActiveEvent>();
}

// The fallback is evaluated even when `targetPosition` is set, so a target is needed either way;
// Update makes sure of it.
Vec3 CameraSystem::FilmedPoint() const {
    // A body's own position moves in whole physics steps, which would make the picture judder.
    return targetPosition.value_or(targetBody_ ? targetBody_->SmoothPosition() : target_->Position());
}

void CameraSystem::Update() {
    // Returning here leaves a pending cut in place for the first frame that has both.
    if (!target_ || !currentCamera_) return;

    CameraPose pose = currentCamera_->Behave(FilmedPoint());
    pose.zoom /= zoomMultiplier + 1.0f;
    if (!std::exchange(instantTransitionInNextFrame_, false)) return EaseToward(pose);

    Owner().SetPosition(pose.position);
    Owner().SetRotation(pose.rotation);
    camera_.fieldOfView = pose.zoom;
}

void CameraSystem::EaseToward(const CameraPose& pose) {
    // A fixed step each frame, whatever the clock does, so that the camera also settles during a pause.
    constexpr float kStep = Time::kFixedDelta;
    Object& rig = Owner();

    // The further off it is, the faster it closes in.
    const float distance = Distance(rig.Position(), pose.position);
    // The added 1 keeps the camera closing in when it is nearly there. With the default settings
    // the share is (distance + 1) * kStep, so ten steps' worth at 9 m.
    const float move = positionDifferencePower * (distance + 1.0f) * kStep * cameraPositionSpeed;
    rig.SetPosition(Lerp(rig.Position(), pose.position, move));

    const float angle = Angle(rig.Rotation(), pose.rotation);
    const float turn = rotationDifferencePower * (angle + 1.0f) * kStep * cameraRotationSpeed;
    rig.SetRotation(Nlerp(rig.Rotation(), pose.rotation, turn));

    camera_.fieldOfView = Lerp(camera_.fieldOfView, pose.zoom, kStep * cameraZoomSpeed);
}

}  // namespace korvel::presentation
