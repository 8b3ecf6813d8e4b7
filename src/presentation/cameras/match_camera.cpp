#include "presentation/cameras/match_camera.h"

#include "engine/assets/data.h"

namespace korvel::presentation {
namespace {

void ReadRange(const Data& data, const std::string& name, std::string_view curveName, CurvedRange& range) {
    data.Read("Min" + name, range.min);
    data.Read("Max" + name, range.max);
    data.Read(curveName, range.curve);
    if (range.max <= range.min) data.Fail("Max" + name + " must be greater than Min" + name);
}

StadiumCamera ReadStadiumCamera(const Data& data) {
    StadiumCamera camera;
    data.Read("ZPositionOffset", camera.ZPositionOffset);
    data.Read("YPositionOffset", camera.YPositionOffset);
    ReadRange(data, "XRotation", "XRotationCurve", camera.XRotation);
    ReadRange(data, "YRotation", "YRotationCurve", camera.YRotation);
    ReadRange(data, "XPosition", "XPositionCurve", camera.XPosition);
    ReadRange(data, "ZPositionForZoom", "ZZoomCurve", camera.ZPositionForZoom);
    data.Read("ZZoomMultiplier", camera.ZZoomMultiplier);
    data.Read("ZoomMultiplier", camera.ZoomMultiplier);
    data.Require("ZoomCurve", camera.ZoomCurve);
    data.Read("PositionOffsetMultiplier", camera.PositionOffsetMultiplier);
    data.Read("MaxZPositionForPositionOffset", camera.MaxZPositionForPositionOffset);
    data.Read("PositionOffsetCurve", camera.PositionOffsetCurve);
    return camera;
}

TeleCamera ReadTeleCamera(const Data& data) {
    TeleCamera camera;
    data.Read("ZPositionOffset", camera.ZPositionOffset);
    data.Read("YPositionOffset", camera.YPositionOffset);
    data.Read("Zoom", camera.Zoom);
    data.Read("DefaultCameraXRotation", camera.DefaultCameraXRotation);
    data.Read("CameraXRotationTargetPower", camera.CameraXRotationTargetPower);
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
    const auto [x, travelled] = XPosition.ClampWithCurve(target.x);
    const float depth = ZPositionForZoom.ClampWithCurve(target.z).value;
    const float zoom = ZoomCurve(travelled) * ZoomMultiplier / (depth * ZZoomMultiplier + 1.0f);

    const float offset = PositionOffsetCurve(target.z / MaxZPositionForPositionOffset);
    const Vec3 position = Vec3(x, YPositionOffset, ZPositionOffset) + offset * PositionOffsetMultiplier;

    const Vec3 aim = EulerAngles(LookRotation(target - position));
    return {position, Euler({XRotation.ClampWithCurve(aim.x).value, YRotation.ClampWithCurve(aim.y).value, 0.0f}),
            zoom};
}

CameraPose TeleCamera::Behave(Vec3 target) const {
    const Vec3 position{target.x, YPositionOffset, ZPositionOffset};
    const float pitchToTarget = EulerAngles(LookRotation(target - position)).x;
    return {position, AngleAxis(Lerp(DefaultCameraXRotation, pitchToTarget, CameraXRotationTargetPower), kRight), Zoom};
}

CameraPose MatchCamera::Behave(Vec3 target) const {
    return std::visit([target](const auto& camera) { return camera.Behave(target); }, kind);
}

void ReadData(const Data& data, MatchCamera& camera) {
    data.Require("cameraName", camera.CameraName);
    switch (data["kind"].As<CameraKind>()) {
        case CameraKind::StadiumCamera: camera.kind = ReadStadiumCamera(data); break;
        case CameraKind::TeleCamera: camera.kind = ReadTeleCamera(data); break;
    }
}

}  // namespace korvel::presentation
