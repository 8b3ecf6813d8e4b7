#pragma once

namespace korvel::content {

/// Registers "PlayerController", the body of everybody on the pitch.
void RegisterBody();

}  // namespace korvel::content
