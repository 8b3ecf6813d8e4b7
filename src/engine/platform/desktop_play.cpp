#include "engine/platform/play.h"

void korvel::PlayUntilQuit(std::unique_ptr<Engine> engine) { engine->Run(); }
