#include "engine/core/screen.h"

#include "engine/core/run_state.h"

namespace korvel {

Int2 Screen::Size() { return Service<IScreen>::Get().Size(); }
float Screen::PixelsPerPoint() { return Service<IScreen>::Get().PixelsPerPoint(); }
void Screen::Resize(Int2 size) { Service<IScreen>::Get().Resize(size); }

}  // namespace korvel
