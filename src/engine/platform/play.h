#pragma once

#include <memory>

#include "engine/platform/engine.h"

namespace korvel {

/// Plays frames until the game quits, then ends the engine. On the desktop it returns once the game has quit. In a
/// browser, which calls each frame itself, it returns at once and the engine lives on until the game quits.
void PlayUntilQuit(std::unique_ptr<Engine> engine);

/// Says why the game could not start: on standard error, and in a browser on the page too, which offers to try again.
void ReportStartFailure(const char* what);

}  // namespace korvel
