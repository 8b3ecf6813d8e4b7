#pragma once

#include <memory>

#include "match/flow/match_stage.h"

namespace korvel::presentation {

/// What the match sees of the cameras, the lighting, the kits, the turf and the scenes.
std::unique_ptr<match::IMatchStage> MakeMatchStage();

}  // namespace korvel::presentation
