#pragma once

#include <optional>

#include "foundation/loading/collections.h"
#include "foundation/loading/singletons.h"
#include "presentation/cameras/match_camera.h"

namespace korvel {
class Camera;
class Rigidbody;
}  // namespace korvel

namespace korvel::presentation {

/// Eases the main camera toward wherever the chosen `MatchCamera` wants it for the target.
class CameraSystem : public SceneObjectSingleton<CameraSystem> {
public:
    /// `camera` is on the same object.
    explicit CameraSystem(Camera& camera) : camera_(camera) {}

    SerializableAssetCollection<std::string, MatchCamera> matchCameras;

    /// How eagerly the camera closes in on its pose. Higher is tighter on the play, lower is calmer.
    float cameraPositionSpeed = 4.0f;
    float cameraRotationSpeed = 20.0f;
    float cameraZoomSpeed = 4.0f;
    float positionDifferencePower = 0.25f;
    float rotationDifferencePower = 0.25f;

    /// Divides the field of view by one plus this.
    float zoomMultiplier = 0.0f;
    /// When set, it is filmed instead of the target.
    std::optional<Vec3> targetPosition;

    /// Null before the first switch and after a switch to an unknown name; the camera then stands still.
    const MatchCamera* CurrentCamera() const { return currentCamera_.get(); }
    const std::string& CurrentCameraType() const { return currentCameraType_; }
    /// The camera's turn about the vertical, which makes "up" on the stick mean "up the screen".
    Quat Heading() const { return LookRotation(Flat(Owner().Forward())); }

    /// Cuts to the camera of that name.
    Task<> SwitchCamera(std::string cameraType);
    /// Glides over to an object; without one the camera stands still.
    void SetTarget(Object* target);
    /// Cuts to the ball.
    void FocusToBall();

private:
    void Start() override;
    void Update() override;

    Vec3 FilmedPoint() const;
    void EaseToward(const CameraPose& pose);
    void Announce() const;

    Camera& camera_;
    Handle<Object> target_;
    Handle<Rigidbody> targetBody_;
    std::shared_ptr<const MatchCamera> currentCamera_;
    std::string currentCameraType_;
    bool instantTransitionInNextFrame_ = false;
};

}  // namespace korvel::presentation
