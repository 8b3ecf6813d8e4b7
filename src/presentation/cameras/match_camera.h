#pragma once

#include <string>
#include <variant>

#include "engine/core/animation_curve.h"
#include "engine/core/math.h"

namespace korvel {
class Data;
}

namespace korvel::presentation {

struct CameraPose {
    Vec3 position;
    Quat rotation;
    float zoom;  ///< Field of view (degrees).
};

/// A range with a curve that says how closely a result follows its value across it.
struct CurvedRange {
    struct Result {
        float value;
        float share;  ///< Where the value lay in the range, 0 to 1.
    };

    float min = 22.5f;
    float max = 62.5f;
    /// By share of the range: 0 holds the result at the middle of the range, 1 lets it go all the way to the value.
    AnimationCurve curve{{0.0f, 1.0f}};

    Result ClampWithCurve(float value) const;
};

/// A camera on the stand that slides along the touch line and turns, within limits, toward the target.
struct StadiumCamera {
    /// Where it stands before the position offset (m).
    float zPositionOffset = -30.0f;
    float yPositionOffset = 20.0f;
    /// Pitch and yaw (degrees), and its travel along the pitch (m).
    CurvedRange xRotation, yRotation, xPosition;

    /// The target's depth as it counts for zooming (m), and how much each metre of it tightens the shot.
    CurvedRange zPositionForZoom{0.0f, 30.0f};
    float zZoomMultiplier = 10.0f;
    /// The field of view before that tightening is `ZoomCurve` (by share of the travel) times `ZoomMultiplier`.
    float zoomMultiplier = 10.0f;
    AnimationCurve zoomCurve;

    /// It follows play across the pitch by `PositionOffsetCurve` (at the target's z over the maximum) times this
    /// vector.
    Vec3 positionOffsetMultiplier{0.0f};
    float maxZPositionForPositionOffset = 30.0f;
    AnimationCurve positionOffsetCurve;

    CameraPose Behave(Vec3 target) const;
};

/// A camera that stays level with the target and looks straight across the pitch.
struct TeleCamera {
    float zPositionOffset = -30.0f;
    float yPositionOffset = 20.0f;
    float zoom = 30.0f;
    /// Its pitch (degrees) goes from this default toward the target by the given share.
    float defaultCameraXRotation = 15.0f;
    float cameraXRotationTargetPower = 0.5f;

    CameraPose Behave(Vec3 target) const;
};

/// A way of filming the match: an asset under `Cameras/`, whose "kind" names one of the two above.
struct MatchCamera {
    std::string cameraName;
    std::variant<StadiumCamera, TeleCamera> kind;

    /// Where the camera should be to film that point.
    CameraPose Behave(Vec3 target) const;
};

void ReadData(const Data& data, MatchCamera& camera);

}  // namespace korvel::presentation
