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

/// The name and the offside sign over a body. They are drawn flat on the screen, so they face the camera upright and
/// stay readable however far away he is.
class PlayerUI : public Component {
public:
    struct Parts {
        RectTransform& label;  ///< Follows the body's head.
        Text& nameText;
        CanvasGroup& name;
        CanvasGroup& offsideSign;
    };

    /// The enabled labels.
    static const std::vector<PlayerUI*>& Members();

    explicit PlayerUI(const Parts& parts) : parts_(parts) {}

    void SetName(std::string name);
    void ShowName(bool value) { SetBool(UIAnimatorVariable::ShowName, value); }
    void ShowOffside(bool value) { SetBool(UIAnimatorVariable::ShowOffside, value); }
    /// Ignored while the label is not active and enabled.
    void SetBool(UIAnimatorVariable variable, bool value);
    bool GetBool(UIAnimatorVariable variable) const { return isShown_[Index(variable)]; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPreDraw() override;

private:
    /// False when the head is not in front of the camera.
    bool FollowHead();

    Parts parts_;
    std::array<bool, kEnumCount<UIAnimatorVariable>> isShown_{};
    float lastDrawTime_ = 0.0f;
};

}  // namespace korvel::presentation
