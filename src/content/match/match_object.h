#pragma once

namespace korvel::content {

/// The match object: the manager, both sides, the goals, the bounds of play and the ball. Nothing in it is visible but
/// what the ball carries; the stadium draws the rest.
void RegisterMatchObject();

}  // namespace korvel::content
