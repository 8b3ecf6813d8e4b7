/*
 * Keeps an arrow over the followed footballer, or at the rim of the screen when he is out of the
 * picture. `Follow` picks the body and tells the old and the new label, and `LateUpdate` places
 * the arrow afresh from the screen points of body and ball.
 */
#include "presentation/graphics/input_pointer.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "match/ball/ball.h"
#include "presentation/graphics/cameras.h"
#include "presentation/graphics/player_ui.h"

namespace korvel::presentation {
namespace {

/// From the player's feet to where the arrow points (m).
constexpr Vec3 kInputWorldOffset{0.0f, 2.0f, 0.0f};
/// How near the edge of the screen the arrow may come (pixels).
constexpr float kMargin = 50.0f;

void TellLabel(const Object& body, bool isPointedAt) {
    if (auto* label = body.Get<PlayerUI>()) label->SetPointedAt(isPointedAt);
}

}  // namespace

ArrowPlacement PlaceArrow(Vec2 player, Vec2 ball, Vec2 screenSize) {
    const auto keepInside = [&](Vec2 point) { return glm::max(glm::min(point, screenSize - kMargin), kMargin); };
    const Vec2 nearest = keepInside(player);
    if (nearest == player) return {player, -90.0f};

    // The start is pulled inside the margins, so on an axis where the player is outside, `way`
    // cannot be zero. The smaller share is the border met first. On a 1920 by 1080 screen, with
    // the ball at (960, 540) and the player at (2400, 1260), the shares are 0.632 and 0.681, which
    // puts the arrow at (1870, 995), turned by about 27 degrees.
    const Vec2 start = keepInside(ball);
    const Vec2 way = player - start;
    float share = 1.0f;
    for (const int axis : {0, 1}) {
        if (nearest[axis] != player[axis]) share = std::min(share, (nearest[axis] - start[axis]) / way[axis]);
    }
    return {start + way * share, Degrees(std::atan2(way.y, way.x))};
}

void InputPointer::Follow(Object& body) {
    if (body_ == &body) return;
    if (body_) TellLabel(*body_, false);
    body_ = &body;
    TellLabel(body, true);
}

void InputPointer::OnCreate() {
    arrow_ = Owner().Children().front()->Get<RectTransform>();
    arrow_->Owner().SetActive(false);
}

void InputPointer::LateUpdate() {
    if (!body_) return;
    // Once a body is followed, a main camera and a ball must exist.
    const Camera& camera = MainCamera::Current()->GetCamera();
    const ArrowPlacement placement =
        PlaceArrow(camera.WorldToScreenPoint(body_->Position() + kInputWorldOffset),
                   camera.WorldToScreenPoint(match::Ball::Current()->Position()), screen::Size());
    arrow_->Owner().SetActive(!IsPlaySetAside());
    arrow_->rotation = placement.rotation;
    arrow_->SetScreenPosition(placement.position);
}

}  // namespace korvel::presentation
