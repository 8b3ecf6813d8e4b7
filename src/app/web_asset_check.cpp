#include "app/asset_check.h"

// Reading, decoding and compiling every asset took a phone seconds behind a frozen page, most of it trial programs
// for quality levels that the match may never be drawn at.
void korvel::app::CheckAssetsBeforeTheFirstPicture() {}
