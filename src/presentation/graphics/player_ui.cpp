#include "presentation/graphics/player_ui.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "match/flow/match_manager.h"
#include "presentation/graphics/cameras.h"

namespace korvel::presentation {
namespace {

/// Where the label stands within the body (m): about where the input pointer's tip is.
constexpr Vec3 kOverHead{0.0f, 1.9f, 0.0f};
constexpr float kFadeSeconds = 0.15f;
/// The least room between two names side by side (canvas units): half the letters' height, so that they never read as
/// one word.
constexpr float kNameGap = 8.0f;

struct EnabledLabels : std::vector<PlayerUI*> {};

void Fade(CanvasGroup& group, bool isShown, float step) {
    group.alpha = Clamp01(group.alpha + (isShown ? step : -step));
}

}  // namespace

bool IsPlaySetAside() {
    const match::MatchManager* match = match::MatchManager::Current();
    return match != nullptr && HasFlag(match->Status(), match::MatchStatus::Special);
}

const std::vector<PlayerUI*>& PlayerUI::Members() { return RunState<EnabledLabels>(); }

void PlayerUI::SetName(std::string name) { parts_.nameText.text = std::move(name); }

void PlayerUI::SetBool(UIAnimatorVariable variable, bool value) {
    if (IsActiveAndEnabled()) isShown_[Index(variable)] = value;
}

void PlayerUI::OnEnable() { RunState<EnabledLabels>().push_back(this); }

void PlayerUI::OnDisable() {
    std::erase(RunState<EnabledLabels>(), this);
    parts_.name.alpha = parts_.offsideSign.alpha = 0.0f;
}

void PlayerUI::OnPreDraw() {
    const float step = (Time::UnscaledNow() - std::exchange(lastDrawTime_, Time::UnscaledNow())) / kFadeSeconds;
    const bool wantsName = GetBool(UIAnimatorVariable::ShowName) && !IsPlaySetAside();
    const bool wantsSign = GetBool(UIAnimatorVariable::ShowOffside) && !IsPlaySetAside();
    const bool isNeeded = wantsName || wantsSign || parts_.name.alpha > 0.0f || parts_.offsideSign.alpha > 0.0f;
    if (!isNeeded || !FollowHead()) {
        parts_.name.alpha = parts_.offsideSign.alpha = 0.0f;
        return;
    }

    Fade(parts_.offsideSign, wantsSign, step);
    const float pointerRoom = isPointedAt_ ? kSignSize : 0.0f;
    parts_.offsideSign.GetRect().anchoredPosition.y = pointerRoom;
    parts_.name.GetRect().anchoredPosition.y = pointerRoom + parts_.offsideSign.alpha * kSignSize;
    Fade(parts_.name, wantsName && !IsNameCrowdedOut(), step);
}

Rect PlayerUI::NameOnScreen() const {
    // Down to the head, so that it takes in the pointer, and with half the gap on either side.
    const Rect name = parts_.name.GetRect().ScreenRect();
    const float halfWidth = (parts_.nameText.Width() + kNameGap) * Canvas::Scale() / 2.0f;
    return {{name.Center().x - halfWidth, parts_.label.ScreenPosition().y}, {name.Center().x + halfWidth, name.max.y}};
}

bool PlayerUI::IsNameCrowdedOut() const {
    if (isPointedAt_) return false;
    // The name that is the more visible already keeps its place.
    return std::any_of(Members().begin(), Members().end(), [&](const PlayerUI* other) {
        const float rival = other->parts_.name.alpha;
        const bool goesFirst = other != this && rival > 0.0f && (other->isPointedAt_ || rival >= parts_.name.alpha);
        return goesFirst && other->NameOnScreen().Overlaps(NameOnScreen());
    });
}

bool PlayerUI::FollowHead() {
    const MainCamera* mainCamera = MainCamera::Current();
    if (mainCamera == nullptr) return false;
    const Vec3 onScreen = mainCamera->GetCamera().WorldToScreenPoint(Owner().TransformPoint(kOverHead));
    if (!(onScreen.z > 0.0f)) return false;
    parts_.label.SetScreenPosition(Vec2(onScreen));
    return true;
}

}  // namespace korvel::presentation
