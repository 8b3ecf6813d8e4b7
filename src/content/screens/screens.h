#pragma once

#include "engine/scene/object.h"

namespace korvel::content {

/// The loading, big loading and error screens, which each of the two UI trees carries.
void AddSystemScreens(Object& uiRoot);

/// Registers the match UI and the templates of its rows.
void RegisterMatchScreens();

}  // namespace korvel::content
