/*
 * Blocks in the engine's loop, then destroys the engine on return.
 */
#include <cstdio>

#include "engine/platform/play.h"

void korvel::PlayUntilQuit(std::unique_ptr<Engine> engine) { engine->Run(); }

void korvel::ReportStartFailure(const char* what) { std::fprintf(stderr, "korvel: %s\n", what); }
