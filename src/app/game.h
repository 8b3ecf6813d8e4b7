#pragma once

namespace korvel::app {

/// Registers every scene and template with the running engine, plugs the layers into each other, and sets up the
/// objects that last as long as the program.
void WireGame();

/// Loads the first scene. From there the game carries on by itself.
void LaunchGame();

}  // namespace korvel::app
