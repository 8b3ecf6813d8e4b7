/*
 * Forwards each call to the provided IScreen; without one, Get throws std::logic_error.
 */
#include "engine/core/screen.h"

#include "engine/core/run_state.h"

namespace korvel {

Int2 screen::Size() { return Service<IScreen>::Get().Size(); }
float screen::PixelsPerPoint() { return Service<IScreen>::Get().PixelsPerPoint(); }
void screen::Resize(Int2 size) { Service<IScreen>::Get().Resize(size); }

}  // namespace korvel
