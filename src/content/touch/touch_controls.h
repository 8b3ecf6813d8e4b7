#pragma once

namespace korvel::content {

/// The template "InputMobile": the stick and the buttons that lie over a match.
void RegisterTouchControls();

}  // namespace korvel::content
