#pragma once

namespace korvel::app {

/// Reads every asset that the game was built with, the way the game will, and throws an `AssetError` for the first that
/// is missing or malformed. A broken copy then says so at start-up instead of in the middle of a cup final.
/// The game must have been wired.
void CheckAssets();

}  // namespace korvel::app
