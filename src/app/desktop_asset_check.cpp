/*
 * Puts the full `CheckAssets` ahead of the first picture, exceptions included.
 */
#include "app/asset_check.h"

void korvel::app::CheckAssetsBeforeTheFirstPicture() { CheckAssets(); }
