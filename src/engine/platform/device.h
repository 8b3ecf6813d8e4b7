#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"

/// What the machine offers besides a screen, sound and input.
namespace korvel::device {

inline constexpr std::string_view kAppIdentifier = "org.korvel.Korvel";

/// Ends the program once this frame is over.
void Quit();

/// Raised before each frame that follows a moment when nobody could play: in a browser, while the page is hidden or
/// the phone is held upright behind the card that asks for it to be turned. A desktop window never raises it.
Signal<>& PutAside();

/// Hands an http or https address to the browser; anything else is refused with a warning. True if it was handed over.
bool OpenLink(const std::string& url);

/// Whether any network is connected. Nothing is sent to find out.
bool IsNetworkReachable();
int MemoryMegabytes();
/// The name of the operating system, such as "Linux".
std::string PlatformName();

/// Where the game keeps what it writes: `korvel` in the user's data folder. It may not exist yet.
std::string DataFolder();
/// Makes what has just been written into the data folder last. In a browser the folder lives in memory, and this
/// copies it into the browser's own storage.
void KeepDataFolder();

/// The files that only a match reads. A browser downloads them once asked, in the background; the desktop has them
/// from the start.
void FetchMatchFiles();
/// How much of them has arrived, from 0 to 1.
float MatchFilesArrived();

}  // namespace korvel::device
