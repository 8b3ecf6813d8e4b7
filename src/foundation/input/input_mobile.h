#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace korvel {

/// Shows the on-screen controls while a match is being played by anything but a gamepad.
class InputMobile : public Component {
public:
    static constexpr const char* kTemplate = "InputMobile";

    enum class MatchState { None, Watched, Played };

    /// Makes the controls, which last for the whole run. Called once, when the first scene has loaded.
    static void Load();

    /// The stick and the buttons: only for a match in which the user has a side.
    Object* canvas = nullptr;
    /// The pause button.
    Object* cancelButton = nullptr;
    /// Asks the match layer, which this one cannot see.
    std::function<MatchState()> matchState;

    void Update() override;
};

}  // namespace korvel
