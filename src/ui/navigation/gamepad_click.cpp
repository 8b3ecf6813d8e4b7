/*
 * Waits a frame after being enabled, then turns full presses of the action into clicks while the
 * element's layer is active.
 */
#include "ui/navigation/gamepad_click.h"

#include "foundation/input/game_input.h"
#include "ui/navigation/snap_manager.h"

namespace korvel::ui {

void GamepadClick::OnDisable() {
    // The wait may still be pending, and would otherwise set up a listener on a disabled
    // component.
    Cancel(listening_);
    inputListener_.reset();
}

Task<> GamepadClick::ListenFromNextFrame() {
    co_await NextFrame();
    inputListener_.emplace(game_input::kUIMap);
    inputListener_->RegisterAction(actionMap, std::bind_front(&GamepadClick::Click, this));
}

bool GamepadClick::Click(const InputContext& context) {
    if (context.ReadFloat() != 1.0f) return false;
    auto* element = Owner().Get<ISnappable>();
    if (element != nullptr && SnapManager::IsInLayer(*element)) element->OnClick();
    return true;
}

}  // namespace korvel::ui
