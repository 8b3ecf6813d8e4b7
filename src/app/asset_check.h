#pragma once

namespace korvel::app {

/// Reads every asset that the game was built with, the way the game will, and throws an `AssetError` for the first that
/// is missing or malformed. A broken copy then says so at start-up instead of in the middle of a cup final.
/// The game must have been wired.
void CheckAssets();

/// What `main` checks before the first picture. On the desktop that is everything, as above. A phone's browser shows
/// the splash first and checks nothing up front: it downloaded the files a moment ago, and a shader or a picture that
/// will not load still says so by file when it is first used.
void CheckAssetsBeforeTheFirstPicture();

}  // namespace korvel::app
