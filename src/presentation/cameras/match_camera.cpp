/*
 * Reads camera assets and works out the pose from which each kind films a point. A pose depends
 * only on the settings and that point; easing and cutting between poses are left to the caller.
 * CurvedRange does the limiting for the stadium camera, while the tele camera uses its settings
 * directly.
 */
#include "presentation/cameras/match_camera.h"

#include "engine/assets/data.h"

namespace korvel::presentation {
namespace {

// The curve's key is passed separately because it does not always follow the name:
// "ZPositionForZoom" goes with "ZZoomCurve".
void ReadRange(const Data& data, const std::string& name, std::string_view curveName, CurvedRange& range) {
    data.Read("Min" + name, range.min);
    data.Read("Max" + name, range.max);
    data.Read(curveName, range.curve);
    // Equal ends fail too, as a share of the range needs a width to divide by.
    if (range.max <= range.min) data.Fail("Max" + name + " must be greater than Min" + name);
}

StadiumCamera ReadStadiumCamera(const Data& data) {
    StadiumCamera camera;
    data.Read("ZPositionOffset", camera.zPositionOffset);
    data.Read("YPositionOffset", camera.yPositionOffset);
    ReadRange(data, "XRotation", "XRotationCurve", camera.xRotation);
    ReadRange(data, "YRotation", "YRotationCurve", camera.yRotation);
    ReadRange(data, "XPosition", "XPositionCurve", camera.xPosition);
    ReadRange(data, "ZPositionForZoom", "ZZoomCurve", camera.zPositionForZoom);
    data.Read("ZZoomMultiplier", camera.zZoomMultiplier);
    data.Read("ZoomMultiplier", camera.zoomMultiplier);
    data.Require("ZoomCurve", camera.zoomCurve);
    data.Read("PositionOffsetMultiplier", camera.positionOffsetMultiplier);
    data.Read("MaxZPositionForPositionOffset", camera.maxZPositionForPositionOffset);
    data.Read("PositionOffsetCurve", camera.positionOffsetCurve);
    return camera;
}

TeleCamera ReadTeleCamera(const Data& data) {
    TeleCamera camera;
    data.Read("ZPositionOffset", camera.zPositionOffset);
    data.Read("YPositionOffset", camera.yPositionOffset);
    data.Read("Zoom", camera.zoom);
    data.Read("DefaultCameraXRotation", camera.defaultCameraXRotation);
    data.Read("CameraXRotationTargetPower", camera.cameraXRotationTargetPower);
    return camera;
}

KORVEL_ENUM(CameraKind, StadiumCamera, TeleCamera);

}  // namespace

CurvedRange::Result CurvedRange::ClampWithCurve(float value) const {
    const float clamped = std::clamp(value, min, max);
    const float share = InverseLerp(min, max, clamped);
    return {Lerp(min + (max - min) * 0.5f, clamped, curve(share)), share};
}

CameraPose StadiumCamera::Behave(Vec3 target) const {
    const auto [x, travelled] = xPosition.ClampWithCurve(target.x);
    const float depth = zPositionForZoom.ClampWithCurve(target.z).value;
    // A base field of view of 40 stays 40 at depth 0; with a multiplier of 10, a depth of 0.3
    // divides it by 4, to 10.
    const float zoom = zoomCurve(travelled) * zoomMultiplier / (depth * zZoomMultiplier + 1.0f);

    const float offset = positionOffsetCurve(target.z / maxZPositionForPositionOffset);
    const Vec3 position = Vec3(x, yPositionOffset, zPositionOffset) + offset * positionOffsetMultiplier;

    // Aims from the shifted position, so the offset moves the camera without throwing the target
    // off centre. Only the limits below can do that.
    const Vec3 aim = EulerAngles(LookRotation(target - position));
    return {position, Euler({xRotation.ClampWithCurve(aim.x).value, yRotation.ClampWithCurve(aim.y).value, 0.0f}),
            zoom};
}

// Sharing the target's x leaves no yaw to correct, so pitch is the only turn. A default of 15 and
// a pitch to the target of 25 give 20 at a power of 0.5.
CameraPose TeleCamera::Behave(Vec3 target) const {
    const Vec3 position{target.x, yPositionOffset, zPositionOffset};
    const float pitchToTarget = EulerAngles(LookRotation(target - position)).x;
    return {position, AngleAxis(Lerp(defaultCameraXRotation, pitchToTarget, cameraXRotationTargetPower), kRight), zoom};
}

CameraPose MatchCamera::Behave(Vec3 target) const {
    return std::visit([target](const auto& camera) { return camera.Behave(target); }, kind);
}

void ReadData(const Data& data, MatchCamera& camera) {
    data.Require("cameraName", camera.cameraName);
    switch (data["kind"].As<CameraKind>()) {
        // Assigning a freshly read struct replaces the whole variant, so no setting of an earlier
        // kind lingers.
        case CameraKind::StadiumCamera: camera.kind = ReadStadiumCamera(data); break;
        case CameraKind::TeleCamera: camera.kind = ReadTeleCamera(data); break;
    }
}

}  // namespace korvel::presentation
