#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/object.h"

namespace korvel {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace korvel

namespace korvel::presentation {

KORVEL_ENUM(UIAnimatorVariable, ShowName, ShowOffside);

/// During a goal celebration and the walk-off, when the aids to playing would only spoil the picture.
bool IsPlaySetAside();

/// The name and the offside sign over a body. They are drawn flat on the screen, so they face the camera upright and
/// stay readable however far away he is. Where two names would cover each other, one of them fades out.
class PlayerUI : public Component {
public:
    struct Parts {
        RectTransform& label;  ///< Follows the body's head.
        Text& nameText;
        CanvasGroup& name;
        CanvasGroup& offsideSign;
    };

    /// Of the input pointer and of the offside sign, which both stand between the head and the name (canvas units).
    static constexpr float kSignSize = 26.0f;

    /// The enabled labels.
    static const std::vector<PlayerUI*>& Members();

    explicit PlayerUI(const Parts& parts) : parts_(parts) {}

    void SetName(std::string name);
    void ShowName(bool value) { SetBool(UIAnimatorVariable::ShowName, value); }
    void ShowOffside(bool value) { SetBool(UIAnimatorVariable::ShowOffside, value); }
    /// Ignored while the label is not active and enabled.
    void SetBool(UIAnimatorVariable variable, bool value);
    bool GetBool(UIAnimatorVariable variable) const { return isShown_[Index(variable)]; }
    /// While the input pointer is over him, his name makes room for it and gives way to no other.
    void SetPointedAt(bool value) { isPointedAt_ = value; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPreDraw() override;

private:
    /// False when the head is not in front of the camera.
    bool FollowHead();
    Rect NameOnScreen() const;
    bool IsNameCrowdedOut() const;

    Parts parts_;
    std::array<bool, kEnumCount<UIAnimatorVariable>> isShown_{};
    bool isPointedAt_ = false;
    float lastDrawTime_ = 0.0f;
};

}  // namespace korvel::presentation
