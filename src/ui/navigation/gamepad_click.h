#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/input/input_listener.h"

namespace korvel::ui {

/// Clicks the element on its own object when a "UI" action fires: `Add<GamepadClick>("Cancel")` on a back button.
/// Of several that are enabled, the one enabled last takes the action.
class GamepadClick : public Component {
public:
    explicit GamepadClick(std::string action = "Approve") : actionMap(std::move(action)) {}

    /// The name of the action.
    std::string actionMap;

    void OnEnable() override { listening_ = Run(ListenFromNextFrame()); }
    void OnDisable() override;

private:
    Task<> ListenFromNextFrame();
    bool Click(const InputContext& context);

    TaskId listening_{};
    std::optional<InputListener> inputListener_;
};

}  // namespace korvel::ui
