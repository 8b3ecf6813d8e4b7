#pragma once

#include "engine/scene/object.h"
#include "match/flow/match_input.h"

namespace korvel {
class RectTransform;
}  // namespace korvel

namespace korvel::presentation {

struct ArrowPlacement {
    Vec2 position;   ///< Screen pixels.
    float rotation;  ///< Degrees; at 0 the arrow points to the right.
};

/// An arrow that points down at `player` while he is in the picture. Otherwise it stands where the way from the ball to
/// him leaves the picture, and points along it. Both are screen points.
ArrowPlacement PlaceArrow(Vec2 player, Vec2 ball, Vec2 screenSize);

/// The arrow over the user's footballer: the first child of its object. It shows once it has somebody to follow, but
/// not in a celebration or the walk-off.
class InputPointer : public Component, public match::IPlayerPointer {
public:
    void Follow(Object& body) override;

private:
    void OnCreate() override;
    void LateUpdate() override;

    RectTransform* arrow_ = nullptr;
    Handle<Object> body_;
};

}  // namespace korvel::presentation
